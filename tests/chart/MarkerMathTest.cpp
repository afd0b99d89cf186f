// Peak scan, sample/position mapping and drag mapping of the chart window's markers.
#include "chart/MarkerMath.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

using lumo::SweepGeometry;
using lumo::SweepKind;

namespace {

// One scan of v from index a to b in the direction of step. With any set the highest sample wins,
// otherwise the first local maximum on the way; expected is empty for no peak.
struct PeakCase {
    std::string name;
    std::vector<double> v;
    int a;
    int b;
    bool any;
    int step;
    std::optional<int> expected;
};

} // namespace

TEST(MarkerMath, FindPeakOnCraftedTraces)
{
    // Of equal highs the first one reached wins: {0, 5, 1, 5, 0} gives 1 from the left and 3 from
    // the right. Without any, the start sample is no candidate, a rise up to the end of the trace
    // counts as a peak, and a plateau answers with its nearer edge: {0, 1, 3, 3, 3, 1, 0} gives 2
    // going right from 1 and 4 going left from 5.
    const std::vector<PeakCase> cases = {
        {"rising: highest is the last sample", {1, 2, 3, 4, 5}, 0, 4, true, +1, 4},
        {"rising: next right reaches the last sample", {1, 2, 3, 4, 5}, 1, 4, false, +1, 4},
        {"falling: next right finds nothing", {5, 4, 3, 2, 1}, 1, 4, false, +1, std::nullopt},
        {"falling: next left reaches the first sample", {5, 4, 3, 2, 1}, 3, 0, false, -1, 0},
        {"equal highs: lower index wins", {0, 5, 1, 5, 0}, 0, 4, true, +1, 1},
        {"equal highs from the right end: first reached wins", {0, 5, 1, 5, 0}, 4, 0, true, -1, 3},
        {"start sample never counts", {0, 5, 0, 4, 0}, 1, 4, false, +1, 3},
        {"plateau right: nearest plateau sample", {0, 1, 3, 3, 3, 1, 0}, 1, 6, false, +1, 2},
        {"plateau left: nearest plateau sample", {0, 1, 3, 3, 3, 1, 0}, 5, 0, false, -1, 4},
        {"first local maximum, not the highest", {0, 2, 1, 9, 0}, 0, 4, false, +1, 1},
        {"start on the last sample", {1, 2, 3}, 2, 2, false, +1, std::nullopt},
        {"start on the first sample going left", {3, 2, 1}, 0, 0, false, -1, std::nullopt},
        {"view starting inside the trace", {9, 1, 2, 3, 2}, 1, 4, true, +1, 3},
        {"start beyond the samples", {1, 2, 3}, 3, 2, true, +1, std::nullopt},
        {"negative start", {1, 2, 3}, -1, 2, true, +1, std::nullopt},
        {"empty trace", {}, 0, 0, true, +1, std::nullopt},
        {"return loss: highest is the least negative", {-30, -12.5, -40, -12.5}, 0, 3, true, +1, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lumo::findPeak(c.v, c.a, c.b, c.any, c.step), c.expected) << c.name;
}

TEST(MarkerMath, SampleAndPositionAreInverseAcrossTheView)
{
    SweepGeometry plain{SweepKind::Distance, 101, 0, 0.0, 100.0, 0, 0, {}};
    // The view of 20 to 100 m is held by samples 200 to 999: 800 samples with 799 gaps of 80 / 799
    // m.
    SweepGeometry started{SweepKind::Distance, 1000, 200, 20.0, 100.0, 0, 0, {}};
    // Centre and span are in Hz, positions in MHz: this covers 1000 to 2000 MHz at 5 MHz a sample.
    SweepGeometry freq{SweepKind::Frequency, 201, 0, 0, 0, 1.5e9, 1.0e9, {}};
    for (const SweepGeometry &g : {plain, started, freq}) {
        for (int i = g.startIndex; i < g.sampleCount; ++i) {
            const auto x = lumo::positionOfSample(g, i);
            ASSERT_TRUE(x.has_value());
            // Positions are stored in single precision.
            EXPECT_EQ(lumo::sampleAtPosition(g, static_cast<float>(*x)), i) << "sample " << i;
        }
    }
    EXPECT_DOUBLE_EQ(*lumo::positionOfSample(started, 200), 20.0);
    EXPECT_DOUBLE_EQ(*lumo::positionOfSample(started, 999), 100.0);
    EXPECT_DOUBLE_EQ(*lumo::positionOfSample(plain, 50), 50.0);
    EXPECT_DOUBLE_EQ(*lumo::positionOfSample(freq, 100), 1500.0);
    EXPECT_DOUBLE_EQ(*lumo::positionOfSample(freq, 0), 1000.0);
}

TEST(MarkerMath, PeakStartIndexStepsAndBounds)
{
    const SweepGeometry g{SweepKind::Distance, 101, 0, 0.0, 100.0, 0, 0, {}};
    EXPECT_EQ(lumo::peakStartIndex(g, 50.0, +1), 51);
    EXPECT_EQ(lumo::peakStartIndex(g, 50.0, -1), 49);
    // Right half: the sample under the marker, not one further.
    EXPECT_EQ(lumo::peakStartIndex(g, 80.0, +1), 81);
    EXPECT_EQ(lumo::peakStartIndex(g, 100.0, +1), 100);
    EXPECT_EQ(lumo::peakStartIndex(g, 0.0, -1), 0);
    EXPECT_EQ(lumo::peakStartIndex(g, 1e30, +1), 100);
    EXPECT_EQ(lumo::peakStartIndex(g, -1e30, +1), 0);
    // A position far to the left starts at 0, but one whose sample is exactly -1 gives -1, which
    // also means no start, so callers must check before indexing.
    EXPECT_EQ(lumo::peakStartIndex(g, -1.0, +1), -1) << "one sample left of the sweep has no start";

    const SweepGeometry started{SweepKind::Distance, 1000, 200, 20.0, 100.0, 0, 0, {}};
    EXPECT_EQ(lumo::peakStartIndex(started, 20.0, +1), 201);
    // 40 m into the 80 m view is 40 * 799 / 80 = 399.5 steps, expected as 400.
    EXPECT_EQ(lumo::peakStartIndex(started, 60.0, 0), 200 + 400);

    // None of these has a usable axis. Mapping a position would divide by zero or find nothing to
    // index, so the answer is -1 whatever the position.
    const SweepGeometry degenerate[] = {
        {SweepKind::Distance, 100, 100, 100.0, 100.0, 0, 0, {}}, // start distance at the end
        {SweepKind::Distance, 100, 0, 0.0, 0.0, 0, 0, {}},       // no length
        {SweepKind::Frequency, 100, 0, 0, 0, 1.5e9, 0, {}},      // no span
        {SweepKind::Other, 100, 0, 0, 100.0, 1.5e9, 1e9, {}},    // no x axis
        {SweepKind::Distance, 0, 0, 0.0, 100.0, 0, 0, {}},       // no samples
    };
    for (const auto &d : degenerate)
        EXPECT_EQ(lumo::peakStartIndex(d, 50.0, +1), -1);
    // NaN compares false with both bounds, so clamping alone cannot bring it into range; it needs
    // its own answer.
    EXPECT_EQ(lumo::peakStartIndex(g, std::numeric_limits<double>::quiet_NaN(), +1), -1);
}

// A sweep with its own, uneven positions (a Touchstone file): the sample under a marker is the nearest one,
// a peak lands on its sample's own frequency, and positions beyond the samples step from the ends.
TEST(MarkerMath, OwnPositionsMapToTheNearestSample)
{
    const std::vector<double> positions{100, 102, 104, 300, 1000};
    SweepGeometry g{SweepKind::Frequency, 5, 0, 0, 0, 550e6, 900e6, {}};
    g.positions = positions;
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(*lumo::positionOfSample(g, i), positions[std::size_t(i)]);
        EXPECT_EQ(lumo::sampleAtPosition(g, static_cast<float>(positions[std::size_t(i)])), i);
    }
    struct Case {
        double x;
        int delta;
        int start;
    };
    // The nearest sample changes halfway between neighbours: 202 is the middle of 104 and 300, so
    // 201 gives 2 and 203 gives 3. Far beyond an end counts as one step outside, so 1e30 with -1
    // lands on 4, while 99 still belongs to sample 0 and steps to 1.
    const Case cases[] = {
        {103.1, 0, 2}, {203, 0, 3},   {201, 0, 2},    {650.1, 0, 4}, {300, +1, 4},
        {300, -1, 2},  {1e30, -1, 4}, {-1e30, +1, 0}, {99, +1, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lumo::peakStartIndex(g, c.x, c.delta), c.start) << c.x << " " << c.delta;
    EXPECT_EQ(lumo::peakStartIndex(g, std::numeric_limits<double>::quiet_NaN(), 0), -1);
    // Even spacing would have put sample 2 at 550 MHz.
    EXPECT_DOUBLE_EQ(*lumo::positionOfSample(g, 2), 104);
}

TEST(MarkerMath, DefaultPositionAndRange)
{
    const SweepGeometry d{SweepKind::Distance, 101, 0, 0.0, 100.0, 0, 0, {}};
    const SweepGeometry s{SweepKind::Distance, 1000, 200, 20.0, 100.0, 0, 0, {}};
    const SweepGeometry f{SweepKind::Frequency, 201, 0, 0, 0, 1.5e9, 1.0e9, {}};
    const SweepGeometry o{SweepKind::Other, 201, 0, 0, 0, 1.5e9, 1.0e9, {}};
    EXPECT_DOUBLE_EQ(*lumo::defaultMarkerPosition(d), 50.0);
    // The default is the middle of the view, not of the whole sweep: (20 + 100) / 2 = 60.
    EXPECT_DOUBLE_EQ(*lumo::defaultMarkerPosition(s), 60.0);
    EXPECT_DOUBLE_EQ(*lumo::defaultMarkerPosition(f), 1500.0);
    EXPECT_FALSE(lumo::defaultMarkerPosition(o).has_value());
    EXPECT_FALSE(lumo::positionOfSample(o, 3).has_value());
    EXPECT_DOUBLE_EQ(lumo::markerRange(s).lo, 20.0);
    EXPECT_DOUBLE_EQ(lumo::markerRange(s).hi, 100.0);
    EXPECT_DOUBLE_EQ(lumo::markerRange(f).lo, 1000.0);
    EXPECT_DOUBLE_EQ(lumo::markerRange(f).hi, 2000.0);
    EXPECT_DOUBLE_EQ(lumo::markerRange(o).hi, 0.0);
}

TEST(MarkerMath, PointerMappings)
{
    // Plot columns 100 ... 500 (Right exclusive 501), x axis 20 ... 100 m.
    const lumo::ValueRange range{20.0, 100.0};
    EXPECT_DOUBLE_EQ(lumo::dragPosition(100, 100, 501, 20.0, 100.0, range), 20.0);
    // The divisor is 501 - 100 + 1 = 402, so column 301 is exactly half way, 60 m. The last
    // column, 500, stays just short of 100 m; dragging past the edge reaches it, held there by
    // range.
    EXPECT_DOUBLE_EQ(lumo::dragPosition(301, 100, 501, 20.0, 100.0, range), 20.0 + 80.0 * 201 / 402);
    EXPECT_DOUBLE_EQ(lumo::dragPosition(900, 100, 501, 20.0, 100.0, range), 100.0);
    EXPECT_DOUBLE_EQ(lumo::dragPosition(-50, 100, 501, 20.0, 100.0, range), 20.0);

    // Rows 10 ... 209, top shows 2.0, bottom 1.0; no bounds.
    EXPECT_DOUBLE_EQ(lumo::limitFromRow(10, 10, 210, 2.0, 1.0), 2.0);
    // The same divisor rule for rows: 210 - 10 + 1 = 201. Nothing is clamped here, so row 500
    // below runs on to about -0.44.
    EXPECT_DOUBLE_EQ(lumo::limitFromRow(209, 10, 210, 2.0, 1.0), 2.0 - 199.0 / 201);
    EXPECT_LT(lumo::limitFromRow(500, 10, 210, 2.0, 1.0), 1.0);

    EXPECT_EQ(lumo::clampScroll(-5, 100), 0);
    EXPECT_EQ(lumo::clampScroll(150, 100), 100);
    EXPECT_EQ(lumo::clampScroll(40, 100), 40);
    // A maximum of 0 means nothing to scroll, so any offset becomes 0.
    EXPECT_EQ(lumo::clampScroll(40, 0), 0);
}
