// The dense chart trace of style 1 (thin) and 3 (thick) drawn from the coverage kept from the draw before:
// the pixels of a draw worked out anew, and every input the coverage depends on renews it.
#include "render/TraceDrawing.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <span>

using namespace lumo;

namespace {

// Everything a draw of the trace is made from.
struct Inputs {
    std::vector<QPointF> points;
    QSize plot{300, 200};
    QSize image{380, 260};
    QPoint origin{40, 20};
    QRect clip{0, 0, 300, 200}; // in plot coordinates
    QColor color{255, 255, 0};
    int style = 1;
};

Inputs noisyTrace()
{
    Inputs in;
    std::mt19937 rng(11);
    std::normal_distribution<double> noise(0, 6);
    const int n = 8000;
    for (int i = 0; i < n; ++i)
        in.points.emplace_back(float(i * 300.0 / (n - 1)),
                               float(100 + 40 * std::sin(i / 700.0) + noise(rng)));
    return in;
}

// The plot drawn through the given points onto a background whose every pixel differs, so a pixel blended
// twice shows.
QImage drawnThrough(TraceDrawing &drawing, const Inputs &in, std::span<const QPointF> points)
{
    QImage image(in.image, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 3) % 256, y % 256, (x + y * 5) % 256));
    QPainter p(&image);
    p.translate(in.origin);
    p.setClipRect(in.clip);
    drawing.draw(p, points, in.plot, in.style, in.color);
    return image;
}

QImage drawn(TraceDrawing &drawing, const Inputs &in)
{
    return drawnThrough(drawing, in, in.points);
}

} // namespace

TEST(TraceDrawingKept, ADrawFromTheKeptCoverageHasThePixelsOfADrawWorkedOutAnew)
{
    for (const int style : {1, 3}) {
        SCOPED_TRACE(style);
        Inputs in = noisyTrace();
        in.style = style;
        TraceDrawing fresh;
        const QImage once = drawn(fresh, in);
        EXPECT_EQ(fresh.keptDraws(), 0);

        TraceDrawing warm;
        drawn(warm, in);
        drawn(warm, in);
        const QImage third = drawn(warm, in);
        EXPECT_EQ(warm.keptDraws(), 2) << "the second and third draws blend the kept coverage";
        EXPECT_TRUE(third == once);
    }
}

TEST(TraceDrawingKept, EveryInputTheCoverageDependsOnRenewsIt)
{
    struct Change {
        const char *name;
        std::function<void(Inputs &)> apply;
        bool renews;  // false: the kept coverage still serves, with the new colour
        bool visible; // the picture changes
    };
    const Change changes[] = {
        {"part of the trace moved",
         [](Inputs &in) {
             for (std::size_t i = 3000; i < 3400; ++i)
                 in.points[i].ry() += 12;
         },
         true, true},
        {"one point moved by less than a fuzzy comparison sees",
         [](Inputs &in) { in.points[5000].ry() = std::nextafter(in.points[5000].y(), 1e9); }, true, false},
        {"fewer points", [](Inputs &in) { in.points.resize(6000); }, true, true},
        {"plot size", [](Inputs &in) { in.plot = QSize(300, 120); }, true, true},
        {"image size", [](Inputs &in) { in.image = QSize(300, 200); }, true, true},
        {"plot origin", [](Inputs &in) { in.origin = QPoint(33, 27); }, true, true},
        {"clip", [](Inputs &in) { in.clip = QRect(20, 10, 200, 150); }, true, true},
        {"colour", [](Inputs &in) { in.color = QColor(0, 255, 255); }, false, true},
        {"style (thin and thick)", [](Inputs &in) { in.style = 4 - in.style; }, true, true},
    };
    for (const int style : {1, 3})
        for (const Change &change : changes) {
            SCOPED_TRACE(change.name);
            SCOPED_TRACE(style);
            Inputs in = noisyTrace();
            in.style = style;
            TraceDrawing warm;
            drawn(warm, in);
            const QImage before = drawn(warm, in);
            ASSERT_EQ(warm.keptDraws(), 1);

            change.apply(in);
            const QImage after = drawn(warm, in);
            TraceDrawing fresh;
            const QImage expected = drawn(fresh, in);

            EXPECT_EQ(warm.keptDraws(), change.renews ? 1 : 2);
            if (change.visible) {
                EXPECT_FALSE(after.size() == before.size() && after == before) << "the change is visible";
            }
            EXPECT_TRUE(after == expected);
        }
}

// The chart fills the drawing's own buffer before each draw, as it does from one paint to the next.
TEST(TraceDrawingKept, PointsFilledIntoTheDrawingsOwnBufferAreComparedWithTheDrawBefore)
{
    Inputs a = noisyTrace();
    Inputs b = a;
    for (std::size_t i = 2000; i < 2600; ++i)
        b.points[i].ry() -= 15;
    struct Step {
        const Inputs *in;
        bool kept; // the draw blends the coverage of the draw before
    };
    const Step steps[] = {{&a, false}, {&a, true}, {&b, false}, {&b, true}, {&a, false}, {&b, false}};
    TraceDrawing warm;
    long long keptBefore = 0;
    for (std::size_t n = 0; n < std::size(steps); ++n) {
        SCOPED_TRACE(n);
        const Inputs &in = *steps[n].in;
        warm.points() = in.points;
        const QImage image = drawnThrough(warm, in, warm.points());
        TraceDrawing fresh;
        EXPECT_TRUE(image == drawn(fresh, in));
        EXPECT_EQ(warm.keptDraws() - keptBefore, steps[n].kept ? 1 : 0);
        keptBefore = warm.keptDraws();
    }
}
