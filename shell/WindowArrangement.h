#pragma once
// Arranging the chart windows of the main window: cascade, and tiling one above another (horizontal) or side
// by side (vertical).
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMdiArea;

namespace lumo {

enum class TileMode { Horizontal, Vertical };

// The places of count windows tiled in area. Horizontal: rows one above another, each as wide as the area;
// vertical: columns side by side. Beyond three windows they form a grid whose rows (horizontal) or columns
// (vertical) each hold a near-equal share, the later ones the larger. Together the places cover the area
// exactly without overlapping.
QList<QRect> tileRects(const QRect &area, int count, TileMode mode);

// Where a new window of the given size goes when count windows are open already: one caption step further
// down and right per window, starting again at the corner when the next step would leave the area.
QPoint newWindowPosition(const QSize &area, const QSize &window, int count, int step = 26);

// The places of count cascaded windows: all of one size, each one step further down and right, starting
// again at the corner when the next step would leave the area. The size leaves room for up to eight steps
// but is never less than two thirds of the area.
QList<QRect> cascadeRects(const QRect &area, int count, int step = 26);

// Cascade, or tile the visible chart windows that are not minimised, in the area's child order.
void cascadeWindows(QMdiArea *area);
void tileWindows(QMdiArea *area, TileMode mode);

} // namespace lumo
