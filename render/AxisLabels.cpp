#include "render/AxisLabels.h"

#include "render/ChartLayout.h"

namespace lumo {

AxisLabels valueLabelBoxes(const std::array<int, 11> &pys, int left, int right, int ah)
{
    AxisLabels out;
    int lastY = 0;
    for (int i = 0; i <= 10; ++i) {
        const int py = pys[i];
        int top = py - ah / 2;
        int bottom = py + ah / 2;
        if (i == 0) {
            top = py;
            bottom = py + ah;
        } else if (i == 10) {
            top = py - ah;
            bottom = py;
        }
        out[i].box = rectLTRB(left, top, right, bottom);
        out[i].shown = i == 0 || i == 10 || top > lastY;
        if (out[i].shown)
            lastY = bottom;
    }
    return out;
}

AxisLabels xLabelBoxes(const std::array<int, 11> &pxs, const std::array<int, 11> &widths, int top, int bottom)
{
    AxisLabels out;
    int lastX = 0;
    for (int i = 0; i <= 10; ++i) {
        const int px = pxs[i];
        const int tw = widths[i];
        int left = px - tw / 2;
        int right = px + tw / 2;
        if (i == 0) {
            left = px;
            right = px + tw;
        } else if (i == 10) {
            left = px - tw;
            right = px;
        }
        out[i].box = rectLTRB(left, top, right, bottom);
        out[i].shown = i == 0 || i == 10 || left > lastX;
        if (out[i].shown)
            lastX = right;
    }
    return out;
}

} // namespace lumo
