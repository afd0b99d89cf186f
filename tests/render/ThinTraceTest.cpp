// The thin trace written straight into the image looks like the reduced trace stroked by the painter (as
// printers and vector files get it).
#include "render/ThinTrace.h"
#include "render/ThickTrace.h"
#include "render/TraceDrawing.h"
#include "render/TraceReduce.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

using namespace lumo;

namespace {

const QColor yellow(255, 255, 0);

std::vector<QPointF> trace(int count, double width, const std::function<double(int)> &y)
{
    std::vector<QPointF> pts(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        pts[std::size_t(i)] = QPointF(float(i * width / (count - 1)), float(y(i)));
    return pts;
}

// The trace drawn the way the chart draws it: the plot at an offset, clipped to it.
QImage drawn(const std::vector<QPointF> &pts, QSize plot, QPoint at, bool direct)
{
    QImage image(plot + QSize(2 * at.x(), 2 * at.y()), QImage::Format_RGB32);
    image.fill(QColor(0, 0, 40));
    QPainter p(&image);
    p.setClipRect(QRect(at, plot));
    p.translate(at);
    if (direct) {
        EXPECT_TRUE(ThinTrace::canDraw(p));
        ThinTrace().draw(p, pts, plot, yellow);
    } else {
        drawTraceLineStroked(p, pts, plot, 1, yellow);
    }
    return image;
}

struct Difference {
    int largest = 0; // the largest difference of a channel
    double inkA = 0; // the trace's ink: red summed over the picture, in whole pixels
    double inkB = 0;
    qint64 outside = 0; // pixels of a outside the clip that are not the background
};

Difference compare(const QImage &a, const QImage &b, const QRect &clip)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            d.largest = std::max({d.largest, std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                                  std::abs(qBlue(pa) - qBlue(pb))});
            d.inkA += qRed(pa) / 255.0;
            d.inkB += qRed(pb) / 255.0;
            d.outside += !clip.contains(x, y) && pa != qRgb(0, 0, 40);
        }
    return d;
}

} // namespace

TEST(ThinTrace, LooksLikeTheStrokedTrace)
{
    const QSize plot(200, 200);
    const QPoint at(30, 20);
    std::mt19937 rng(5);
    std::normal_distribution<double> noise(0.0, 5.0);
    std::vector<double> noisy(6000);
    for (double &v : noisy)
        v = noise(rng);
    const struct {
        const char *what;
        std::function<double(int)> y;
    } cases[] = {
        {"noisy sweep with reflections",
         [&](int i) {
             return 120 + 30 * std::sin(i / 150.0) + noisy[std::size_t(i)] - (i % 1500 == 5 ? 90 : 0);
         }},
        {"little noise", [&](int i) { return 120 + 30 * std::sin(i / 150.0) + 0.2 * noisy[std::size_t(i)]; }},
        {"heavy noise", [&](int i) { return 100 + 8 * noisy[std::size_t(i)]; }},
        {"flat line between rows", [](int) { return 100.5; }},
        {"flat line on a row edge", [](int) { return 100.0; }},
        {"gentle slope", [](int i) { return 20 + i * 0.025; }},
        {"steep ramps", [](int i) { return 20 + (i % 800) * 0.2; }},
        {"square wave", [](int i) { return (i / 450) % 2 ? 40.0 : 160.0; }},
        {"runs far above and below the plot",
         [&](int i) { return i % 2000 < 150   ? -1e6
                             : i % 2000 < 300 ? 1e6
                                              : 100 + noisy[std::size_t(i)]; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QPointF> pts = trace(6000, plot.width(), c.y);
        const Difference d =
            compare(drawn(pts, plot, at, true), drawn(pts, plot, at, false), QRect(at, plot));
        // Every pixel within a faint shade of the stroke, the line as heavy, nothing outside the clip.
        EXPECT_LE(d.largest, 32);
        EXPECT_NEAR(d.inkA, d.inkB, 0.02 * d.inkB + 2);
        EXPECT_GT(d.inkB, 50);
        EXPECT_EQ(d.outside, 0);
    }
}

// Blending the recorded coverage of the thin and the thick trace touches only the clip's columns (those a
// pixel of the trace may be written to), also where the trace runs up to the clip's or the image's right
// edge.
TEST(ThinTrace, BlendingTouchesOnlyTheClipsColumns)
{
    const QSize image(120, 80);
    const struct {
        const char *what;
        QPoint offset; // of the painter in the image
        QRect clip;    // in painter coordinates, before the image's edges
    } cases[] = {
        {"the whole image", QPoint(0, 0), QRect(0, 0, 120, 80)},
        {"a plot inside the image", QPoint(10, 6), QRect(0, 0, 97, 60)},
        {"a plot past the image's right edge", QPoint(30, 6), QRect(0, 0, 200, 60)},
        {"a painter left of the image", QPoint(-5, 3), QRect(0, 0, 120, 60)},
    };
    std::mt19937 rng(9);
    std::normal_distribution<double> noise(0.0, 12.0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ThinTrace::Target target{image, c.offset,
                                       c.clip & QRect(QPoint(0, 0), image).translated(-c.offset)};
        const QRect allowed = target.clip.translated(c.offset);
        const std::vector<QPointF> pts = trace(3000, c.clip.width(), [&](int) { return 30 + noise(rng); });
        std::vector<QPointF> reduced;
        reduceToPixelColumns(pts, 2, reduced);
        TraceCoverage thin;
        ThinTrace().addCoverage(target, reduced, c.clip.size(), thin);
        TraceCoverage thick;
        ThickTrace().addCoverage(target, pts, c.clip.size(), 2.0, thick);
        for (TraceCoverage *coverage : {&thin, &thick}) {
            const std::vector<QRect> runs = coverage->touched();
            EXPECT_FALSE(runs.empty());
            for (const QRect &run : runs)
                EXPECT_TRUE(allowed.contains(run)) << run.x() << "+" << run.width() << " in row " << run.y();
        }
    }
}
