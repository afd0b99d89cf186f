#include "render/MarkerTableFit.h"

#include "render/ChartLayout.h"

#include <gtest/gtest.h>

using lumo::ColumnWidths;
using lumo::rectRight;

namespace {

ColumnWidths widths(const lumo::TableColumns &c)
{
    // The order is name, position, delta, value, the same as in the readings and headers of each
    // case.
    return {c.name.width(), c.position.width(), c.delta.width(), c.value.width()};
}

// Texts that measure in proportion to the font size: at 10 points as given.
lumo::TableMeasure scaled(ColumnWidths readings, ColumnWidths headers)
{
    return [=](int points) {
        lumo::TableTexts t;
        for (std::size_t i = 0; i < 4; ++i) {
            t.readings[i] = readings[i] * points / 10;
            t.headers[i] = headers[i] * points / 10;
        }
        return t;
    };
}

TEST(MarkerTableFit, ReadingsAreNeverCutWhileTheyCanFit)
{
    const QRect r0(100, 20, 212, 14); // u = 4: the fixed columns are 36, 72, 80 and 24 wide
    const ColumnWidths headers{30, 50, 60, 16};
    struct Case {
        const char *name;
        ColumnWidths readings; // at 10 points; each column adds 2 pixels on either side
        int points;
        ColumnWidths want;
    };
    // In the second case the larger of reading and header plus 4 pixels gives 44, 54, 64 and 34,
    // 196 in all. The 16 spare pixels are split 36:72:80:24 and rounded down to 2, 5 and 6, and
    // the value column takes the remaining 3. In the fourth, 9 points need 232 pixels and 8 need
    // 208, so it stops at 8.
    const Case cases[] = {
        {"the fixed layout when every reading fits it", {14, 40, 0, 20}, 10, {36, 72, 80, 24}},
        {"readings and headers, the rest shared as the fixed layout shares it",
         {40, 30, 40, 30},
         10,
         {46, 59, 70, 37}},
        {"readings only: headers give way before the font does", {60, 40, 50, 30}, 10, {66, 49, 60, 37}},
        {"the font shrinks until the readings fit", {80, 60, 60, 40}, 8, {68, 53, 53, 38}},
        {"at the floor the numbers keep their widths and the name takes the rest",
         {200, 80, 80, 60},
         6,
         {68, 52, 52, 40}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const lumo::MarkerTableFit fit = lumo::fitMarkerTable(r0, false, 10, scaled(c.readings, headers));
        EXPECT_EQ(fit.points, c.points);
        EXPECT_EQ(widths(fit.columns), c.want);
        // The columns must tile the row without gap or overlap.
        EXPECT_EQ(fit.columns.name.x(), r0.x());
        EXPECT_EQ(rectRight(fit.columns.name), fit.columns.position.x());
        EXPECT_EQ(rectRight(fit.columns.value), rectRight(r0));
        EXPECT_EQ(fit.columns.value.y(), r0.y());
    }
    // A start size of 10 has its floor at 6, as in the last case above; 4 is not reduced at all.
    EXPECT_EQ(lumo::markerTableMinPoints(7), 5);
    EXPECT_EQ(lumo::markerTableMinPoints(13), 8);
    EXPECT_EQ(lumo::markerTableMinPoints(4), 4);
}

} // namespace
