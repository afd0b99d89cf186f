// The thick trace drawn as thickened column spans looks like the trace stroked with a round 2-pixel pen
// (the picture as a whole is also compared in TraceReduceTest).
#include "render/ThickTrace.h"
#include "render/TraceDrawing.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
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

// How far two pictures differ: pixels off by more than a faint shade, and lit pixel counts.
struct Difference {
    qint64 changed = 0;
    qint64 litA = 0;
    qint64 litB = 0;
};

Difference compare(const QImage &a, const QImage &b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            d.changed += std::max({std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                                   std::abs(qBlue(pa) - qBlue(pb))}) > 64;
            d.litA += qRed(pa) > 128;
            d.litB += qRed(pb) > 128;
        }
    return d;
}

// The trace drawn into an image the way the chart draws it: the plot at an offset, clipped to it.
QImage drawn(const std::vector<QPointF> &pts, QSize plot, QPoint at, bool spans)
{
    QImage image(plot + QSize(2 * at.x(), 2 * at.y()), QImage::Format_RGB32);
    image.fill(QColor(0, 0, 40));
    QPainter p(&image);
    p.setClipRect(QRect(at, plot));
    p.translate(at);
    if (spans)
        drawTraceLine(p, pts, plot, 3, yellow);
    else
        drawTraceLinePlain(p, pts, 3, yellow);
    return image;
}

} // namespace

TEST(ThickTrace, LooksLikeTheStrokedTrace)
{
    const QSize plot(200, 200);
    std::mt19937 rng(11);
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
        {"flat line between rows", [](int) { return 100.5; }},
        {"flat line on a row edge", [](int) { return 100.0; }},
        {"gentle slope", [](int i) { return 20 + i * 0.025; }},
        {"square wave", [](int i) { return (i / 450) % 2 ? 40.0 : 160.0; }},
        {"runs far above and below the plot",
         [&](int i) { return i % 2000 < 150   ? -1e6
                             : i % 2000 < 300 ? 1e6
                                              : 100 + noisy[std::size_t(i)]; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QPointF> pts = trace(6000, plot.width(), c.y);
        ASSERT_GE(pts.size(), 30u * std::size_t(plot.width())); // dense: many samples per column
        const Difference d =
            compare(drawn(pts, plot, QPoint(30, 20), true), drawn(pts, plot, QPoint(30, 20), false));
        // Only the shading of a few edge pixels differs, and the line is as heavy.
        EXPECT_LE(double(d.changed), 0.05 * double(d.litB));
        EXPECT_NEAR(double(d.litA), double(d.litB), 0.01 * double(d.litB) + 2);
    }
}

TEST(ThickTrace, DrawsOnlyWhereItCanWriteThePixelsItself)
{
    QImage image(50, 50, QImage::Format_RGB32);
    QPicture picture;
    const struct {
        const char *what;
        QPaintDevice *device;
        std::function<void(QPainter &)> setUp;
        bool expected;
    } cases[] = {
        {"image, translated and clipped", &image,
         [](QPainter &p) {
             p.setClipRect(5, 5, 20, 20);
             p.translate(5, 5);
         },
         true},
        {"image, scaled", &image, [](QPainter &p) { p.scale(2, 2); }, false},
        {"image, half-pixel offset", &image, [](QPainter &p) { p.translate(0.5, 0); }, false},
        {"image, translucent", &image, [](QPainter &p) { p.setOpacity(0.5); }, false},
        {"recorded picture (as printers and vector files get)", &picture, [](QPainter &) {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QPainter p(c.device);
        c.setUp(p);
        EXPECT_EQ(ThickTrace::canDraw(p), c.expected);
    }
}
