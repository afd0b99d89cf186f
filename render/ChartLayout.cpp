/*
 * Cuts the picture into bands by taking pieces off one shrinking rectangle, chartFull. The title
 * comes off the top, then the information panel off the bottom; the plot area is derived from what
 * is left, and the marker table is finally cut from the right of both. The order matters: the plot
 * needs the height left by the panel, and the table needs the plot's bottom edge.
 */
#include "render/ChartLayout.h"

#include <algorithm>

namespace lumo {

namespace {

void layoutLegend(const LayoutInput &in, ChartLayout &out)
{
    const int lh = in.metrics.legendHeight;
    out.legendMax = roundEven(4.0 * lh);
    // The panel takes its share of the height, at most 4 text heights, and is left out below 3.
    // With h = 600, a rate of 0.2 and lh = 20, the share of 120 is cut to 80.
    const int hh = std::min(roundEven(in.h * double(in.legendRate)), out.legendMax);
    if (hh < roundEven(3.0 * lh))
        return;
    const QRect full =
        rectLTRB(out.chartFull.x(), in.h - hh, rectRight(out.chartFull), rectBottom(out.chartFull));
    out.legendFull = full;
    const double u = full.width() / 77.0;
    const double v = full.height() / 3.0;
    const int left = full.x();
    // The columns are 23, 21, 18 and 15 of 77 units wide. Neighbouring cells share one rounded
    // edge and the last edge is the panel's own, so rounding leaves no gaps.
    const std::array<int, 5> xs{left, left + roundEven(23 * u), left + roundEven(44 * u),
                                left + roundEven(62 * u), rectRight(full)};
    const std::array<int, 4> ys{full.y(), full.y() + roundEven(v), full.y() + roundEven(2 * v),
                                rectBottom(full)};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            out.legends[4 * r + c] = rectLTRB(xs[c], ys[r], xs[c + 1], ys[r + 1]);
    out.chartFull = rectLTRB(out.chartFull.x(), out.chartFull.y(), rectRight(out.chartFull), full.y());
}

void layoutMarkerTable(const LayoutInput &in, ChartLayout &out)
{
    const int mh = in.metrics.markerTableHeight;
    out.markerTableMax = roundEven(25.0 * mh);
    const int tw = std::min(roundEven(in.w * double(in.markerTableRate)), out.markerTableMax);
    if (tw < 12 * mh)
        return;
    out.markerTableFull =
        rectLTRB(in.w - tw, out.chartFull.y(), rectRight(out.chartFull), rectBottom(out.chartFull));
    QRect table = rectShrunk(out.markerTableFull, 4);
    // The table ends level with the plot, not with its band, which is why chartData must be set
    // before.
    table = rectLTRB(table.x(), table.y(), rectRight(table), rectBottom(out.chartData));
    out.markerTable = table;
    out.chartFull =
        rectLTRB(out.chartFull.x(), out.chartFull.y(), out.markerTableFull.x(), rectBottom(out.chartFull));
    out.chartData = rectLTRB(out.chartData.x(), out.chartData.y(), out.markerTableFull.x() - 4,
                             rectBottom(out.chartData));
}

} // namespace

ChartLayout computeLayout(const LayoutInput &in)
{
    ChartLayout out;
    // The title band never gets lower than 1.5 text heights: with h = 400, a rate of 0.1 and a
    // text height of 30 it is 45, not 40.
    const int titleBottom =
        std::max(roundEven(in.h * double(in.titleRate)), roundEven(in.metrics.titleHeight * 1.5));
    out.titleRectFull = rectLTRB(0, 0, in.w, titleBottom);
    out.chartFull = rectLTRB(0, titleBottom, in.w, in.h);

    if (in.legendDraw)
        layoutLegend(in, out);

    const int a = in.metrics.chartLabelHeight;
    const int b = in.metrics.axisLabelHeight;
    const int lw = in.metrics.axisLabelWidth;
    const QRect inner = rectShrunk(out.chartFull, 4);
    out.chartData = rectLTRB(roundEven(inner.x() + 1.5 * lw), inner.y(), rectRight(inner),
                             roundEven(rectBottom(inner) - 1.5 * (a + b)));

    if (in.markerTableDraw)
        layoutMarkerTable(in, out);
    return out;
}

double effectiveScale(double scale, int w, int h, bool rateUse, int ratewidth, int rateheight)
{
    if (!rateUse || ratewidth <= 0 || rateheight <= 0)
        return scale;
    // The tighter direction decides: 1600 x 600 against a reference of 800 x 600 gives min(2, 1) =
    // 1, and 200 x 600 gives 0.25, raised to 0.5.
    const double r = std::clamp(std::min(double(w) / ratewidth, double(h) / rateheight), 0.5, 2.0);
    return scale * r;
}

} // namespace lumo
