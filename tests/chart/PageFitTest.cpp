// Fitting the printed chart onto the page.
#include "chart/PageFit.h"

#include <gtest/gtest.h>

TEST(PageFit, KeepsAspectRatioAtTopLeft)
{
    struct Case {
        int w, h, pageW, pageH;
        QSize expected;
    };
    const Case cases[] = {
        {782, 453, 4800, 6600, {4800, 2781}}, // portrait page: full width (453*4800/782 = 2780.56)
        {782, 453, 6600, 4800, {6600, 3823}}, // landscape page wider than the chart: full width
        {400, 400, 6600, 4800, {4800, 4800}}, // square chart on landscape: full height
        {1000, 10, 100, 100, {100, 1}},
        {3, 2, 10, 5, {8, 5}}, // 7.5 rounds half away from zero
        {0, 10, 100, 100, {}},
        {10, 10, 0, 100, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lumo::fitToPage(c.w, c.h, c.pageW, c.pageH), c.expected) << c.w << "x" << c.h;
    EXPECT_EQ(lumo::mulDiv(-3, 5, 2), -8);
    EXPECT_EQ(lumo::mulDiv(2000000000, 3, 4), 1500000000);
}
