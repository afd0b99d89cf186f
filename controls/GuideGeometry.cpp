/*
 * Works out the rectangles and hit results for snapping and tiling child windows, with no state
 * beyond two constant tables. A drag goes through snapTarget to choose a target and then
 * snapPreview to get its rectangle. For the chooser, layoutsFor supplies slots as fractions, which
 * chooserTiles scales to small pictures and slotArea to the whole overlay. A tile's position
 * equals its layout's index and places keep the slot order, so the indexes from chooserHitTest
 * also address layoutsFor for the same n.
 */
#include "controls/GuideGeometry.h"

#include <algorithm>
#include <cmath>

namespace lumo {

TCGSnapWork snapTarget(const QRect &edges, QPoint pointer, GuideDrag drag)
{
    // The differences are signed, so a pointer beyond an edge gives a negative value and still
    // counts as near. With edges 0 to 99, x up to 4 is near the left and x from 95 is near the
    // right.
    const bool nearLeft = pointer.x() - edges.left() < kSnapEdge;
    const bool nearRight = edges.right() - pointer.x() < kSnapEdge;
    const bool nearTop = pointer.y() - edges.top() < kSnapEdge;
    const bool nearBottom = edges.bottom() - pointer.y() < kSnapEdge;
    if (drag == GuideDrag::TopBorder)
        return nearTop ? cgswTop : cgswNone;
    TCGSnapWork target = cgswNone;
    if (nearLeft)
        target = cgswLeft;
    // Tested after the left edge, so the right one wins in an area so narrow that both are near.
    if (nearRight)
        target = cgswRight;
    // The top edge alone means the whole area, and with a side edge it means a quarter. The bottom
    // edge counts only together with a side, so the middle of the bottom gives cgswNone.
    if (nearTop)
        target = target == cgswLeft ? cgswTopLeft : target == cgswRight ? cgswTopRight : cgswMax;
    else if (nearBottom && target == cgswLeft)
        target = cgswBottomLeft;
    else if (nearBottom && target == cgswRight)
        target = cgswBottomRight;
    return target;
}

QRect snapPreview(TCGSnapWork target, QSize freeSize, int childLeft, int childWidth)
{
    const int a = freeSize.width(), b = freeSize.height();
    const int ha = a / 2, hb = b / 2;
    // Takes right and bottom as exclusive, while QRect's two-corner constructor includes them,
    // hence the minus one. For a width of 101 the left half covers 0 to 49 and the right half 50
    // to 100, so they never overlap and the right one gets the odd pixel.
    auto box = [](int l, int t, int r, int btm) { return QRect(QPoint(l, t), QPoint(r - 1, btm - 1)); };
    switch (target) {
    case cgswLeft:
        return box(0, 0, ha, b);
    case cgswRight:
        return box(ha, 0, a, b);
    case cgswTopLeft:
        return box(0, 0, ha, hb);
    case cgswTopRight:
        return box(ha, 0, a, hb);
    case cgswBottomLeft:
        return box(0, hb, ha, b);
    case cgswBottomRight:
        return box(ha, hb, a, b);
    case cgswMax:
        return box(0, 0, a, b);
    case cgswTop:
        return box(childLeft, 0, childLeft + childWidth, b);
    default:
        return QRect();
    }
}

QRect stretchToFullWidth(const QRect &child, const QRect &free)
{
    int top = child.top();
    // QRect::bottom() is the last row inside, so the exclusive end is one more. In a free area of
    // rows 0 to 99, a child 30 high at 80 moves up to 70.
    if (top + child.height() > free.bottom() + 1)
        top = free.bottom() + 1 - child.height();
    // Must come after the move up: a child taller than the area would otherwise start above it. It
    // keeps its top visible and overflows at the bottom.
    top = std::max(top, free.top());
    return QRect(free.left(), top, free.width(), child.height());
}

QRect stretchToFullHeight(const QRect &child, const QRect &free)
{
    int left = child.left();
    if (left + child.width() > free.right() + 1)
        left = free.right() + 1 - child.width();
    // As with the height, the left edge wins when the child is wider than the area.
    left = std::max(left, free.left());
    return QRect(left, free.top(), child.width(), free.height());
}

QRect dragAwayRect(QSize oldSize, QPoint pointer, double downR, int pressY)
{
    // A press a quarter along a 400 pixel caption gives 100, so the old size is placed 100 pixels
    // left of the pointer.
    const int dx = int(std::trunc(downR * oldSize.width()));
    return QRect(QPoint(pointer.x() - dx, pointer.y() - pressY), oldSize);
}

const std::vector<Layout> &layoutsFor(int n)
{
    constexpr float a = .33f, b = .66f;
    // Indexed directly by the number of children, so entry 0 is a placeholder, and each layout
    // under n has exactly n slots. Being static, it lets callers keep the returned reference.
    static const std::vector<std::vector<Layout>> table = {
        {},
        {{{0, 0, 1, 1}}},
        {
            {{0, 0, .5f, 1}, {.5f, 0, 1, 1}},
            {{0, 0, a, 1}, {a, 0, 1, 1}},
            {{0, 0, 1, .5f}, {0, .5f, 1, 1}},
            {{0, 0, 1, a}, {0, a, 1, 1}},
        },
        {
            {{0, 0, a, 1}, {a, 0, b, 1}, {b, 0, 1, 1}},
            {{0, 0, 1, a}, {0, a, 1, b}, {0, b, 1, 1}},
            {{0, 0, .5f, 1}, {.5f, 0, 1, .5f}, {.5f, .5f, 1, 1}},
            {{0, 0, .5f, 1}, {.5f, 0, 1, a}, {.5f, a, 1, 1}},
            {{0, 0, 1, .5f}, {0, .5f, .5f, 1}, {.5f, .5f, 1, 1}},
        },
        {
            {{0, 0, .5f, .5f}, {.5f, 0, 1, .5f}, {0, .5f, .5f, 1}, {.5f, .5f, 1, 1}},
            {{0, 0, .5f, 1}, {.5f, 0, 1, a}, {.5f, a, 1, b}, {.5f, b, 1, 1}},
            {{0, 0, 1, .5f}, {0, .5f, a, 1}, {a, .5f, b, 1}, {b, .5f, 1, 1}},
            {{0, 0, a, 1}, {a, 0, 1, .5f}, {a, .5f, b, 1}, {b, .5f, 1, 1}},
            {{0, 0, .4f, 1}, {.4f, 0, 1, b}, {.4f, b, .7f, 1}, {.7f, b, 1, 1}},
        },
        {
            {{0, 0, .5f, .5f}, {0, .5f, .5f, 1}, {.5f, 0, 1, a}, {.5f, a, 1, b}, {.5f, b, 1, 1}},
            {{0, 0, .5f, .5f}, {.5f, 0, 1, .5f}, {0, .5f, a, 1}, {a, .5f, b, 1}, {b, .5f, 1, 1}},
        },
        {
            {{0, 0, .5f, a}, {.5f, 0, 1, a}, {0, a, .5f, b}, {.5f, a, 1, b}, {0, b, .5f, 1}, {.5f, b, 1, 1}},
            {{0, 0, a, .5f}, {a, 0, b, .5f}, {b, 0, 1, .5f}, {0, .5f, a, 1}, {a, .5f, b, 1}, {b, .5f, 1, 1}},
        },
        {
            {{0, 0, a, a},
             {a, 0, b, a},
             {b, 0, 1, a},
             {0, a, .5f, b},
             {.5f, a, 1, b},
             {0, b, .5f, 1},
             {.5f, b, 1, 1}},
            {{0, 0, a, a},
             {0, a, a, b},
             {0, b, a, 1},
             {a, 0, b, .5f},
             {a, .5f, b, 1},
             {b, 0, 1, .5f},
             {b, .5f, 1, 1}},
        },
    };
    static const std::vector<Layout> none;
    // The upper bound must match the last entry of the table.
    return n >= 1 && n <= 7 ? table[std::size_t(n)] : none;
}

namespace {

int scaled(int size, float fraction)
{
    // Truncates, so slots that share a fraction also share the pixel edge: 300 pixels at .33 and
    // .66 split at 99 and 198, leaving 102 for the last column.
    return int(std::trunc(double(size) * double(fraction)));
}

} // namespace

QRect slotArea(const LayoutSlot &slot, QSize overlay)
{
    const int w = overlay.width(), h = overlay.height();
    const QPoint topLeft(scaled(w, slot.left), scaled(h, slot.top));
    // This corner is exclusive until the next line takes one more off. On a width of 1000, a slot
    // from 0 to .5 covers 0 to 497 and its neighbour starts at 500, leaving a gap of two pixels.
    const QPoint bottomRight(scaled(w, slot.right) - 2, scaled(h, slot.bottom) - 2);
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

std::vector<ChooserTile> chooserTiles(QSize overlay, int n)
{
    const std::vector<Layout> &layouts = layoutsFor(n);
    // Layouts that don't fit are dropped from the end: an overlay 500 wide shows at most three
    // tiles, starting at x0 = 40.
    const int count = std::min(int(layouts.size()), std::max(0, overlay.width() / kTilePitch));
    const int x0 = (overlay.width() - count * kTilePitch) / 2;
    const int y0 = (overlay.height() - kTilePitch) / 2 + 32;
    auto box = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); };
    std::vector<ChooserTile> tiles;
    for (int i = 0; i < count; ++i) {
        // Half of the 16 pixels by which the pitch exceeds the picture, which centres the picture
        // in its tile.
        const int x = x0 + i * kTilePitch + 8;
        ChooserTile tile;
        tile.layout = i;
        tile.frame = box(x - 6, y0 - 44, x + 130, y0 + 130);
        tile.box = box(x + 1, y0 - 36, x + 33, y0 - 4);
        for (const LayoutSlot &s : layouts[std::size_t(i)]) {
            // One pixel is taken off every side, so neighbouring places are two pixels apart and a
            // point between them hits neither.
            tile.places.push_back(
                box(x + scaled(kTilePicture, s.left) + 1, y0 + scaled(kTilePicture, s.top) + 1,
                    x + scaled(kTilePicture, s.right) - 1, y0 + scaled(kTilePicture, s.bottom) - 1));
        }
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

ChooserHit chooserHitTest(const std::vector<ChooserTile> &tiles, QPoint p)
{
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i].box.contains(p))
            return {int(i), -1};
        for (std::size_t j = 0; j < tiles[i].places.size(); ++j) {
            if (tiles[i].places[j].contains(p))
                return {int(i), int(j)};
        }
    }
    // Points on a tile's frame, outside its box and places, also end here with tile -1.
    return {};
}

} // namespace lumo
