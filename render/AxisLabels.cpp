#include "render/AxisLabels.h"

#include "render/ChartLayout.h"

#include <utility>

namespace lumo {

namespace {

// Extent of label i of 11 along its axis: the first label starts at its tick, the last ends at it, the others
// are centred on theirs.
std::pair<int, int> labelSpan(int i, int tick, int size)
{
    if (i == 0)
        return {tick, tick + size};
    if (i == 10)
        return {tick - size, tick};
    return {tick - size / 2, tick + size / 2};
}

// The end labels always show; an inner label shows when it starts after the last shown one ends.
template <typename BoxOf>
AxisLabels skipOverlaps(const std::array<int, 11> &ticks, const std::array<int, 11> &sizes, BoxOf boxOf)
{
    AxisLabels out;
    int lastEnd = 0;
    for (int i = 0; i <= 10; ++i) {
        const auto [start, end] = labelSpan(i, ticks[i], sizes[i]);
        out[i].box = boxOf(start, end);
        out[i].shown = i == 0 || i == 10 || start > lastEnd;
        if (out[i].shown)
            lastEnd = end;
    }
    return out;
}

} // namespace

AxisLabels valueLabelBoxes(const std::array<int, 11> &pys, int left, int right, int ah)
{
    std::array<int, 11> heights;
    heights.fill(ah);
    return skipOverlaps(pys, heights,
                        [&](int top, int bottom) { return rectLTRB(left, top, right, bottom); });
}

AxisLabels xLabelBoxes(const std::array<int, 11> &pxs, const std::array<int, 11> &widths, int top, int bottom)
{
    return skipOverlaps(pxs, widths, [&](int l, int r) { return rectLTRB(l, top, r, bottom); });
}

} // namespace lumo
