#pragma once
// Where the tick labels of a chart go and which of them are drawn: a label that would overlap the previous
// one is skipped; the first and the last are always drawn.
#include <QRect>
#include <array>

namespace lumo {

struct AxisLabel {
    QRect box;
    bool shown = false;
};
using AxisLabels = std::array<AxisLabel, 11>;

// Value labels left of the plot, one per division line from the top (i = 0) to the bottom (i = 10). Label i
// sits centred on row pys[i], boxes ah high, from left to right; the top one is moved down and the bottom one
// up so both stay within the plot's height.
AxisLabels valueLabelBoxes(const std::array<int, 11> &pys, int left, int right, int ah);

// Distance or frequency labels under the plot, centred on column pxs[i]; widths[i] is the text width plus 3.
// The first box starts and the last one ends on its column. Boxes reach from top to bottom.
AxisLabels xLabelBoxes(const std::array<int, 11> &pxs, const std::array<int, 11> &widths, int top,
                       int bottom);

} // namespace lumo
