#pragma once
// Geometry of the snap guide of multiple-document children: the snap target for a pointer near the edges of
// the free area, the preview rectangle of each target, double-click stretching, the size a snapped child gets
// back when it is dragged away, the layout table of the chooser and the chooser's tiles. Rectangles of the
// free area are in the area's coordinates; previews, slots and tiles in the overlay's (origin at the free
// area's top-left corner).
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

enum TCGSnapWork {
    cgswNone,
    cgswLeft,
    cgswTop,
    cgswRight,
    cgswTopLeft,
    cgswTopRight,
    cgswBottomLeft,
    cgswBottomRight,
    cgswMax,
    cgswCustom
};

namespace lumo {

// How the child is being dragged.
enum class GuideDrag { Caption, TopBorder };

// Near an edge means less than this many pixels inside it, or beyond it.
constexpr int kSnapEdge = 5;

// The target for the pointer (area coordinates) with the free area's edges.
TCGSnapWork snapTarget(const QRect &edges, QPoint pointer, GuideDrag drag);

// The preview of a target on an overlay of the free area's size (a x b): halves, quarters, the whole area,
// and for cgswTop a full-height column at the child's left (relative to the free area) and width. Empty for
// cgswNone and cgswCustom.
QRect snapPreview(TCGSnapWork target, QSize freeSize, int childLeft, int childWidth);

// A child stretched to the full free width keeping its top and height (moved up when it would reach past the
// bottom; never above the top), or to the full free height keeping its left and width.
QRect stretchToFullWidth(const QRect &child, const QRect &free);
QRect stretchToFullHeight(const QRect &child, const QRect &free);

// A snapped child dragged away: its old size, placed so that the pointer keeps its relative horizontal place
// on the caption (downR, the press as a fraction of the width) and its height above the child's top (pressY).
QRect dragAwayRect(QSize oldSize, QPoint pointer, double downR, int pressY);

// One slot of a layout: fractions of the free area (single precision, so .33 and .66 are not thirds).
struct LayoutSlot {
    float left, top, right, bottom;
};
using Layout = std::vector<LayoutSlot>;

// The layouts of the chooser for n visible children (1 ... 7; none for other n).
const std::vector<Layout> &layoutsFor(int n);

// The area a slot gives a child on an overlay of size w x h: (trunc(w*left), trunc(h*top)) to
// (trunc(w*right) - 2, trunc(h*bottom) - 2).
QRect slotArea(const LayoutSlot &slot, QSize overlay);

// Tile spacing and the side of the small slot picture.
constexpr int kTilePitch = 140;
constexpr int kTilePicture = 124;

struct ChooserTile {
    int layout = 0;
    QRect frame;
    QRect box; // apply to all
    std::vector<QRect> places;
};

// One tile per layout of n children, as many as fit across the overlay, in a row centred horizontally.
std::vector<ChooserTile> chooserTiles(QSize overlay, int n);

struct ChooserHit {
    int tile = -1;
    int slot = -1; // -1: the tile's box when tile >= 0
    bool operator==(const ChooserHit &) const = default;
};
// The box or slot under p; tile -1 for none.
ChooserHit chooserHitTest(const std::vector<ChooserTile> &tiles, QPoint p);

} // namespace lumo
