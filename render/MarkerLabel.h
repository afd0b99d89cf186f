#pragma once
// Where a marker's label goes on the plot. The label sits above the glyph (starting at the marker for a
// diamond, centred over a triangle); near the plot's edges it moves so that it stays readable: left from the
// right edge, right from the left edge, and below the marker when there is no room above it.
#include "render/TRenderOption.h"

#include <QPointF>
#include <QRect>
#include <QSize>

namespace lumo {

// The label box in plot coordinates ((0, 0) is the plot's top-left corner) for a marker at point p, a label
// of size label, the theme's marker style and the glyph scale (the draw's scale); plot is the plot's size.
QRect markerLabelBox(QPointF p, QSize label, TRenderOptionMarkerType style, double scale, QSize plot);

} // namespace lumo
