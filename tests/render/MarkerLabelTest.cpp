/*
 * Checks where a marker's label box goes for a given point, style and scale, on a plot of 400 by
 * 200 pixels. Each case compares the whole rectangle, so a wrong shift in either direction fails.
 */
#include "render/MarkerLabel.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkerLabel, StaysInsideThePlot)
{
    const QSize plot(400, 200);
    const QSize label(30, 12);
    struct Case {
        const char *name;
        QPointF p;
        TRenderOptionMarkerType style;
        double scale;
        QSize label;
        QRect want;
    };
    // A diamond's label starts at the point and ends 6 pixels above it, times the scale: 100 - 6 -
    // 12 = 82, and at 1.5, 100 - 9 - 12 = 79. A triangle's is centred and ends 14 above. Where the
    // top would be negative the label goes below instead, and one that is too wide for the plot
    // starts at 0.
    const Case cases[] = {
        {"diamond: from the marker up to the top corner", {200, 100}, romtDia, 1, label, {200, 82, 30, 12}},
        {"diamond at scale 1.5", {200, 100}, romtDiaLine, 1.5, label, {200, 79, 30, 12}},
        {"diamond at the right edge ends at the edge", {400, 100}, romtDiaLine, 1, label, {370, 82, 30, 12}},
        {"diamond just short of the right edge", {380, 100}, romtDia, 1, label, {370, 82, 30, 12}},
        {"diamond at the top goes below the glyph", {200, 5}, romtDia, 1, label, {200, 11, 30, 12}},
        {"diamond in the top-right corner", {400, 0}, romtDia, 1, label, {370, 6, 30, 12}},
        {"triangle: centred above", {200, 100}, romtTri, 1, label, {185, 74, 30, 12}},
        {"triangle at the left edge", {0, 100}, romtTriLine, 1, label, {0, 74, 30, 12}},
        {"triangle at the right edge", {400, 100}, romtTri, 1, label, {370, 74, 30, 12}},
        {"triangle at the top goes below the point", {200, 10}, romtTri, 1, label, {185, 12, 30, 12}},
        {"unknown style places like a diamond",
         {400, 100},
         TRenderOptionMarkerType(7),
         1,
         label,
         {370, 82, 30, 12}},
        {"label wider than the plot starts at its left edge",
         {10, 100},
         romtDia,
         1,
         {500, 12},
         {0, 82, 500, 12}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lumo::markerLabelBox(c.p, c.label, c.style, c.scale, plot), c.want);
    }
}

} // namespace
