// The compared sweeps' coverage kept between draws of the same view: a draw from it has the pixels of a draw
// worked out anew, and every input the coverage depends on renews it.
#include "render/ComparisonDrawing.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>

using namespace lumo;

namespace {

// A noisy sweep over [from, to] around level, far denser than the plot's columns; gap samples (every
// gapEvery-th, 0: none) are not a number and break the line.
Sweep noisy(double from, double to, double level, unsigned seed, int gapEvery = 0, int n = 12000)
{
    Sweep s;
    s.domain = SweepDomain::Distance;
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0, 2.5);
    for (int i = 0; i < n; ++i) {
        s.positions.push_back(from + (to - from) * i / (n - 1));
        const double v = gapEvery > 0 && i % gapEvery == gapEvery / 2
                             ? std::numeric_limits<double>::quiet_NaN()
                             : level + noise(rng);
        s.returnLoss.push_back(v);
        s.vswr.push_back(1.2 + std::abs(v) / 40);
    }
    return s;
}

std::shared_ptr<const ChartComparison> comparison(double shift, bool difference = true)
{
    std::vector<ChartOverlay> overlays;
    overlays.push_back({noisy(-5, 95, -18 + shift, 2, 1500), QStringLiteral("a.dat")});
    overlays.push_back({noisy(10, 120, -22 + shift, 3), QStringLiteral("b.dat")});
    overlays.push_back({noisy(0, 100, -20 + shift, 4, 997), QStringLiteral("c.dat")});
    return std::make_shared<const ChartComparison>(
        makeComparison(noisy(0, 100, -20, 1), std::move(overlays), difference));
}

// Everything a draw of the compared sweeps is made from.
struct Inputs {
    std::shared_ptr<const ChartComparison> compared = comparison(0);
    SweepTrace trace = SweepTrace::ReturnLoss;
    PlotMapping mapping{0, 100, 0, 5, QSize(300, 200)};
    QSize image{380, 260};
    QPoint origin{40, 20};
    QRect clip{0, 0, 300, 200}; // in plot coordinates
    TRenderOptionTheme theme;
};

// The plot drawn onto a background whose every pixel differs, so a pixel blended twice or in another order
// shows.
QImage drawn(ComparisonTraces &traces, const Inputs &in)
{
    QImage image(in.image, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
    QPainter p(&image);
    p.translate(in.origin);
    p.setClipRect(in.clip);
    traces.draw(p, in.compared, in.trace, in.mapping, in.theme, 1.0);
    return image;
}

} // namespace

TEST(ComparisonKept, ADrawFromTheKeptCoverageHasThePixelsOfADrawWorkedOutAnew)
{
    for (const SweepTrace trace : {SweepTrace::ReturnLoss, SweepTrace::Vswr}) {
        Inputs in;
        in.trace = trace;
        if (trace == SweepTrace::Vswr)
            in.mapping = PlotMapping{0, 100, 2.2, 200, QSize(300, 200)};
        ComparisonTraces fresh;
        const QImage once = drawn(fresh, in);
        EXPECT_EQ(fresh.keptDraws(), 0);

        ComparisonTraces warm;
        drawn(warm, in);
        drawn(warm, in);
        const QImage third = drawn(warm, in);
        EXPECT_EQ(warm.keptDraws(), 2) << "the second and third draws blend the kept coverage";
        EXPECT_TRUE(third == once);
    }
}

TEST(ComparisonKept, EveryInputTheCoverageDependsOnRenewsIt)
{
    struct Change {
        const char *name;
        std::function<void(Inputs &)> apply;
        bool renews; // false: the kept coverage still serves, with the new colours
    };
    const Change changes[] = {
        {"trace kind", [](Inputs &in) { in.trace = SweepTrace::Vswr; }, true},
        {"left edge position", [](Inputs &in) { in.mapping.x0 = 20; }, true},
        {"right edge position", [](Inputs &in) { in.mapping.x1 = 80; }, true},
        {"reference level", [](Inputs &in) { in.mapping.refLevel = -5; }, true},
        {"pixels per value", [](Inputs &in) { in.mapping.ystep = 8; }, true},
        {"plot size",
         [](Inputs &in) {
             in.mapping.size = QSize(280, 180);
             in.clip = QRect(QPoint(), in.mapping.size);
         },
         true},
        {"image size", [](Inputs &in) { in.image = QSize(320, 200); }, true},
        {"plot origin", [](Inputs &in) { in.origin = QPoint(25, 31); }, true},
        {"clip", [](Inputs &in) { in.clip = QRect(10, 5, 200, 150); }, true},
        {"other comparison", [](Inputs &in) { in.compared = comparison(4); }, true},
        {"comparison freed, another made",
         [](Inputs &in) {
             in.compared.reset();
             in.compared = comparison(-3);
         },
         true},
        {"difference hidden", [](Inputs &in) { in.compared = comparison(0, false); }, true},
        {"overlay colour", [](Inputs &in) { in.theme.overlay[1] = 0x00ff00; }, false},
        {"difference colour", [](Inputs &in) { in.theme.difference = 0x0000ff; }, false},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        Inputs in;
        ComparisonTraces warm;
        drawn(warm, in);
        const QImage before = drawn(warm, in);
        ASSERT_EQ(warm.keptDraws(), 1);

        change.apply(in);
        const QImage after = drawn(warm, in);
        ComparisonTraces fresh;
        const QImage expected = drawn(fresh, in);

        EXPECT_EQ(warm.keptDraws(), change.renews ? 1 : 2);
        EXPECT_FALSE(after.size() == before.size() && after == before) << "the change is visible";
        EXPECT_TRUE(after == expected);
    }
}
