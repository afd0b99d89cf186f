#pragma once
// Layout of the grid's columns (across the client width) or rows (down the client height).
#include "controls/NeoGridTypes.h"
#include <span>

namespace lumo {

enum class GridAxis { Columns, Rows };

// When an axis is stretched to the client extent.
enum class GridAxisStretch {
    Never,
    Always,
    WhenRoomLeft, // only when the set sizes together are smaller than the free space
};

GridAxisStretch gridAxisStretch(TrGridDrawInfoStretchMode mode, GridAxis axis);

// The frame around the elements along one axis.
struct GridAxisFrame {
    int clientExtent = 0;
    int outerMargin = 0;
    int boundarySize = 0;
    int borderSize = 0;
    int cellBorderSize = 0;
};

// Space before the first element and after the last one, before the border.
int gridAxisMargin(const GridAxisFrame &frame);

// Lays the elements out: writes fPos1/fPos2 of each (an invisible element gets an empty span at the running
// position) and answers the content extent (the scroll range), 0 when the axis was stretched.
int layoutGridAxis(std::span<TrGridElementInfo> elements, const GridAxisFrame &frame,
                   GridAxisStretch stretch);

} // namespace lumo
