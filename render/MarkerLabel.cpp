#include "render/MarkerLabel.h"

#include "render/ChartLayout.h"

namespace lumo {

QRect markerLabelBox(QPointF p, QSize label, TRenderOptionMarkerType style, double scale, QSize plot)
{
    const double g2 = roundEven(2 * scale);
    const double g6 = roundEven(6 * scale);
    const double g14 = roundEven(14 * scale);
    const bool triangle = style == romtTri || style == romtTriLine;
    const int lw = label.width();
    const int lh = label.height();
    const double dx = triangle ? -lw / 2.0 : 0.0;
    const double dy = triangle ? -lh - g14 : -lh - g6;

    int left = roundEven(p.x() + dx);
    int top = roundEven(p.y() + dy);
    // A label that would leave the plot is drawn inside it: moved in from the right edge first, so that a
    // label wider than the plot still starts at its left edge.
    if (left + lw > plot.width())
        left = plot.width() - lw;
    if (left < 0)
        left = 0;
    // Below the marker when there is no room above: under the diamond's lower corner, or just below the
    // point (the triangle stands above it).
    if (top < 0)
        top = roundEven(p.y() + (triangle ? g2 : g6));
    return QRect(left, top, lw, lh);
}

} // namespace lumo
