#pragma once
// The view of one chart window: which trace is shown, which parts are drawn, the y scale and start distance
// per trace kind, and the values the renderer leaves behind for pointer handling.
#include "render/TRenderOption.h"
#include <array>
#include <memory>

namespace lumo {
struct ChartComparison;
}

struct TRenderScale {
    double refLevel = 0;      // value at the top edge of the chart
    double perDiv = 0;        // value per vertical division; the chart is ten divisions high
    double startDistance = 0; // first distance shown, metres (distance sweeps)
    int startIndex = 0;       // first sample drawn; written by the renderer in distance mode

    bool operator==(const TRenderScale &) const = default;
};

struct TRenderSetting {
    TLVRenderType drawType = lvrtVSWR;
    bool markerTableDraw = true;
    bool legendDraw = true;
    bool limitDraw = true;
    // Values at the top/bottom and left/right edges of the plot in the last drawing.
    double minY = 0;
    double maxY = 0;
    double minX = 0;
    double maxX = 0;
    // Indexed by TLVRenderType.
    std::array<TRenderScale, 2> scale{TRenderScale{0, 6, 0, 0}, TRenderScale{2, 0.1, 0, 0}};
    // Canvas row of the limit line in the last drawing; -1 before the first.
    int limitY = -1;
    // Other sweeps drawn over the chart; none when empty. Shared, never changed once set: a new comparison
    // replaces it.
    std::shared_ptr<const lumo::ChartComparison> comparison;

    void init() { *this = TRenderSetting{}; }
};
