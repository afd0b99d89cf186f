#pragma once
// Thinning of a dense trace before it is stroked: a plot cannot show more than a few points per pixel column,
// so each column keeps its first, lowest, highest and last point, in sample order. The stroked picture stays
// the same to the eye while the painter handles a few points per column instead of thousands.
#include <QPointF>
#include <span>
#include <vector>

namespace lumo {

// Points in plot coordinates, x ascending. Consecutive points whose x falls into the same bin (floor(x *
// binsPerPixel)) are reduced to at most four: first, lowest y, highest y, last, kept in their original order.
// Two bins per pixel keep the sideways spread of a dense antialiased line, so its shading stays the same.
std::vector<QPointF> reduceToPixelColumns(std::span<const QPointF> points, int binsPerPixel = 1);
// The same into out, whose storage is reused.
void reduceToPixelColumns(std::span<const QPointF> points, int binsPerPixel, std::vector<QPointF> &out);

// The polyline cut to the horizontal band lo <= y <= hi: every part inside the band is kept exactly, and
// whatever runs outside is replaced by a path along the band's edge, so the painter never meets coordinates
// far outside the plot. Points must have finite coordinates.
std::vector<QPointF> clipToBand(std::span<const QPointF> points, double lo, double hi);
// The same into out, whose storage is reused.
void clipToBand(std::span<const QPointF> points, double lo, double hi, std::vector<QPointF> &out);

// True when reducing pays: the trace has clearly more points than the plot has pixel columns.
inline bool worthReducing(std::size_t count, int plotWidth)
{
    return count > 4 * static_cast<std::size_t>(plotWidth > 0 ? plotWidth : 0) + 8;
}

} // namespace lumo
