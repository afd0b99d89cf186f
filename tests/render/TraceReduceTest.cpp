#include "render/TraceReduce.h"
#include "render/TraceDrawing.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace lumo;

TEST(TraceReduce, KeepsFirstLowestHighestLastOfEachColumnInOrder)
{
    const std::vector<QPointF> in{
        {0.0, 5}, {0.2, 1}, {0.4, 9}, {0.6, 4}, {0.9, 6}, // column 0: first, low, high, last
        {1.0, 3}, {1.5, 3},                               // column 1: ties keep the first
        {2.5, 7},                                         // column 2: one point
        {3.1, 2}, {3.2, 8},                               // column 3: low is first, high is last
    };
    const std::vector<QPointF> expected{{0.0, 5}, {0.2, 1}, {0.4, 9}, {0.9, 6}, {1.0, 3},
                                        {1.5, 3}, {2.5, 7}, {3.1, 2}, {3.2, 8}};
    EXPECT_EQ(reduceToPixelColumns(in), expected);
    EXPECT_TRUE(reduceToPixelColumns({}).empty());
    // Half-pixel bins: 0.0-0.4 and 0.6-0.9 fall into different bins.
    const std::vector<QPointF> halves{{0.0, 5}, {0.2, 1}, {0.4, 9}, {0.6, 4}, {0.9, 6}};
    EXPECT_EQ(reduceToPixelColumns(halves, 2), halves);
}

namespace {

// A dense, noisy trace like a distance sweep: reflections, noise and a few spikes.
std::vector<QPointF> denseTrace(int count, int width, int height)
{
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0.0, 6.0);
    std::vector<QPointF> pts(static_cast<std::size_t>(count));
    const double xstep = double(width) / (count - 1);
    for (int i = 0; i < count; ++i) {
        double y = height * 0.6 + 40 * std::sin(i / 900.0) + noise(rng);
        if (i % 5000 == 17)
            y = height * 0.1;
        pts[std::size_t(i)] = QPointF(float(i * xstep), float(y));
    }
    return pts;
}

QImage plot(const std::vector<QPointF> &pts, int style, bool reduced, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    if (reduced)
        drawTraceLine(p, pts, size, style, QColor(255, 255, 0));
    else
        drawTraceLinePlain(p, pts, style, QColor(255, 255, 0));
    return img;
}

struct Difference {
    double changedShare = 0; // pixels differing by more than a faint shade
    int largest = 0;
};

Difference compare(const QImage &a, const QImage &b)
{
    qint64 changed = 0;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d =
                std::max({std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                          std::abs(qBlue(ra[x]) - qBlue(rb[x]))});
            largest = std::max(largest, d);
            if (d > 64)
                ++changed;
        }
    }
    return {double(changed) / (double(a.width()) * a.height()), largest};
}

} // namespace

// The reduced trace has to look like the full one: almost every pixel the same, the rest only shaded
// differently at the edge of the line, in every line style.
TEST(TraceReduce, ReducedTraceDrawsTheSamePicture)
{
    const QSize size(900, 400);
    const std::vector<QPointF> pts = denseTrace(65535, size.width(), size.height());
    ASSERT_TRUE(worthReducing(pts.size(), size.width()));
    for (int style = 1; style <= 3; ++style) {
        SCOPED_TRACE(style);
        const QImage full = plot(pts, style, false, size);
        const QImage reduced = plot(pts, style, true, size);
        const Difference d = compare(full, reduced);
        EXPECT_LT(d.changedShare, 0.0015);
        // Same coverage: the trace covers about the same number of lit pixels.
        qint64 litFull = 0, litReduced = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                litFull += qRed(full.pixel(x, y)) > 128;
                litReduced += qRed(reduced.pixel(x, y)) > 128;
            }
        EXPECT_NEAR(double(litReduced), double(litFull), 0.01 * double(litFull));
    }
}

TEST(TraceReduce, ClipToBandKeepsTheVisiblePartExactly)
{
    // A spike far above the band and a drop far below it, a stretch wholly below, and a crossing.
    const std::vector<QPointF> in{{0, 50},    {10, -1e30}, {20, 50},   {30, 1e30},
                                  {40, 2e30}, {50, 50},    {60, -1e30}};
    const std::vector<QPointF> out = clipToBand(in, -8, 108);
    for (const QPointF &p : out) {
        EXPECT_GE(p.y(), -8);
        EXPECT_LE(p.y(), 108);
    }
    // Where the line is inside the band, the clipped line passes through the same points.
    auto onOutput = [&](QPointF q) {
        for (std::size_t i = 1; i < out.size(); ++i) {
            const QPointF a = out[i - 1], b = out[i];
            const double cross = (b.x() - a.x()) * (q.y() - a.y()) - (b.y() - a.y()) * (q.x() - a.x());
            const bool between =
                q.x() >= std::min(a.x(), b.x()) - 1e-9 && q.x() <= std::max(a.x(), b.x()) + 1e-9 &&
                q.y() >= std::min(a.y(), b.y()) - 1e-9 && q.y() <= std::max(a.y(), b.y()) + 1e-9;
            if (between && std::abs(cross) < 1e-6 * std::max(1.0, std::hypot(b.x() - a.x(), b.y() - a.y())))
                return true;
        }
        return false;
    };
    for (std::size_t i = 1; i < in.size(); ++i) {
        for (double t = 0; t <= 1.0; t += 1.0 / 64) {
            const QPointF q(in[i - 1].x() + (in[i].x() - in[i - 1].x()) * t,
                            in[i - 1].y() + (in[i].y() - in[i - 1].y()) * t);
            if (q.y() >= -8 && q.y() <= 108) {
                EXPECT_TRUE(onOutput(q)) << q.x() << "," << q.y();
            }
        }
    }
    EXPECT_EQ(out.front(), QPointF(0, 50));
    EXPECT_EQ(out.back().y(), -8);
}
