/*
 * Checks the chart's geometry as plain integer arithmetic, without painting. input() supplies a
 * size, two switches and fixed text metrics; computeLayout() divides the area into title, panel,
 * marker table and plot, and the tests compare the rectangles. The label tests work separately on
 * tick positions and label sizes, and check which labels are shown and where. Right and bottom
 * edges are exclusive, so neighbouring bands share a coordinate.
 */
#include "render/ChartLayout.h"
#include "render/AxisLabels.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

LayoutInput input(int w, int h, bool legend = true, bool table = true)
{
    LayoutInput in;
    in.w = w;
    in.h = h;
    in.legendDraw = legend;
    in.markerTableDraw = table;
    // Fixed metrics instead of measured fonts keep the expected pixels the same on every machine;
    // 25, 11 and 40 return in the sums below.
    in.metrics = LayoutMetrics{25, 11, 16, 9, 40, 11};
    return in;
}

} // namespace

TEST(ChartLayout, ReferenceSizeGivesAllBands)
{
    const ChartLayout l = computeLayout(input(850, 400));
    EXPECT_EQ(l.titleRectFull, rectLTRB(0, 0, 850, 40));
    // Panel: min(round(400 * 0.2), 4 * 11) = 44 rows at the bottom.
    EXPECT_EQ(l.legendMax, 44);
    EXPECT_EQ(l.legendFull, rectLTRB(0, 356, 850, 400));
    // Columns of 23, 21, 18 and 15 seventy-sevenths, rows of a third.
    EXPECT_EQ(l.legends[0], rectLTRB(0, 356, 254, 371));
    // The cells run row by row, four to a row, so index 5 is the second cell of the second row.
    // Its left edge is 850 * 23 / 77 = 254 and its right edge 850 * 44 / 77 = 486, both rounded.
    EXPECT_EQ(l.legends[5], rectLTRB(254, 371, 486, 385));
    EXPECT_EQ(l.legends[11], rectLTRB(684, 385, 850, 400));
    // Table: min(round(850 * 0.25) = 212 (tie to even), 25 * 11).
    EXPECT_EQ(l.markerTableMax, 275);
    // markerTableMax is the cap of 275, not the width used: the table is 212 wide and starts at
    // 850 - 212 = 638.
    EXPECT_EQ(l.markerTableFull, rectLTRB(638, 40, 850, 356));
    EXPECT_EQ(l.chartFull, rectLTRB(0, 40, 638, 356));
    // Left margin 1.5 * 40, bottom margin round(352 - 1.5 * 25) = 314 (tie to even); right edge 4 left of
    // the table; the table's frame ends level with the plot.
    EXPECT_EQ(l.chartData, rectLTRB(64, 44, 634, 314));
    EXPECT_EQ(l.markerTable, rectLTRB(642, 44, 846, 314));
}

TEST(ChartLayout, PanelAndTableDropOutWhenTooSmallOrSwitchedOff)
{
    struct Case {
        const char *name;
        LayoutInput in;
        bool panel;
        bool table;
        QRect chartData;
    };
    const Case cases[] = {
        // round(150 * 0.2) = 30 is under three caption lines (33); round(300 * 0.25) = 75 under 12 * 11.
        {"too small", input(300, 150), false, false, rectLTRB(64, 42, 296, 108)},
        {"low only", input(850, 150), false, true, rectLTRB(64, 42, 634, 108)},
        {"narrow only", input(300, 400), true, false, rectLTRB(64, 44, 296, 314)},
        {"switched off", input(850, 400, false, false), false, false, rectLTRB(64, 44, 846, 358)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ChartLayout l = computeLayout(c.in);
        EXPECT_EQ(rectHasArea(l.legendFull), c.panel);
        EXPECT_EQ(rectHasArea(l.markerTableFull), c.table);
        EXPECT_EQ(rectHasArea(l.markerTable), c.table);
        for (const QRect &cell : l.legends)
            EXPECT_EQ(rectHasArea(cell), c.panel);
        // At height 150 the title band is round(1.5 * 25) = 38, so the plot starts at 42 with the
        // 4 pixel gap. Without the table its right edge moves out to 4 short of the full width.
        EXPECT_EQ(l.chartData, c.chartData);
        EXPECT_EQ(rectBottom(l.chartFull), c.panel ? l.legendFull.y() : c.in.h);
    }
}

TEST(ChartLayout, TitleBandIsAtLeastOneAndAHalfTitleLines)
{
    LayoutInput in = input(850, 200);
    // 1.5 * 30 = 45 sets the band here; in the reference case the band is 40, more than 1.5 * 25 =
    // 37.5.
    in.metrics.titleHeight = 30;
    EXPECT_EQ(computeLayout(in).titleRectFull, rectLTRB(0, 0, 850, 45));
}

TEST(ChartLayout, EffectiveScaleFollowsTheSmallerRatioWithinHalfAndDouble)
{
    struct Case {
        double scale;
        int w, h;
        bool rateUse;
        double expected;
    };
    const Case cases[] = {
        {1.0, 1700, 800, true, 2.0},  {1.0, 3400, 1600, true, 2.0}, {1.0, 200, 400, true, 0.5},
        {1.5, 1275, 600, true, 2.25}, {1.5, 100, 100, false, 1.5},  {1.0, 1347, 716, true, 1347.0 / 850},
    };
    // The ratio is the smaller of w / 850 and h / 400, held between 0.5 and 2 and multiplied by
    // the scale. For 1275 x 600 it is 1.5, giving 1.5 * 1.5 = 2.25; with rateUse off the scale is
    // returned unchanged.
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(effectiveScale(c.scale, c.w, c.h, c.rateUse, 850, 400), c.expected)
            << c.w << "x" << c.h;
}

TEST(AxisLabels, ValueLabelsThatWouldOverlapAreSkippedButTheLastIsDrawn)
{
    std::array<int, 11> pys{};
    for (int i = 0; i <= 10; ++i)
        pys[i] = 100 + 5 * i;
    const AxisLabels l = valueLabelBoxes(pys, 0, 50, 12);
    std::vector<int> shown;
    for (int i = 0; i <= 10; ++i)
        if (l[i].shown)
            shown.push_back(i);
    // Boxes are 12 high and centred on their ticks. Label 0 ends at 112, so labels 1 to 3 (tops
    // 99, 104, 109) are skipped and 4 fits at 114. Label 10 is shown although its top, 138, lies
    // above the end of label 7 at 141.
    EXPECT_EQ(shown, (std::vector<int>{0, 4, 7, 10}));
    EXPECT_EQ(l[0].box, rectLTRB(0, 100, 50, 112));  // first moved down
    EXPECT_EQ(l[10].box, rectLTRB(0, 138, 50, 150)); // last moved up
    EXPECT_EQ(l[4].box, rectLTRB(0, 114, 50, 126));

    for (int i = 0; i <= 10; ++i)
        pys[i] = 100 + 30 * i;
    for (const AxisLabel &label : valueLabelBoxes(pys, 0, 50, 12))
        EXPECT_TRUE(label.shown);
}

TEST(AxisLabels, XLabelsSkipOverlapsAndKeepEndsInsideThePlot)
{
    std::array<int, 11> pxs{};
    std::array<int, 11> widths{};
    for (int i = 0; i <= 10; ++i) {
        pxs[i] = 60 + 20 * i;
        widths[i] = 31;
    }
    const AxisLabels l = xLabelBoxes(pxs, widths, 300, 320);
    EXPECT_EQ(l[0].box, rectLTRB(60, 300, 91, 320));
    // Centred on its tick at 260 the last label would stick out of the plot, so it is moved left
    // to 260 - 31 = 229. It is shown even though label 9 reaches past that point.
    EXPECT_EQ(l[10].box, rectLTRB(229, 300, 260, 320));
    std::vector<int> shown;
    for (int i = 0; i <= 10; ++i)
        if (l[i].shown)
            shown.push_back(i);
    // 91 blocks label 1 (65) and 2 (85); label 3 starts at 105 and ends at 135, and so on.
    EXPECT_EQ(shown, (std::vector<int>{0, 3, 5, 7, 9, 10}));
}
