// The snap guide's geometry: targets near the edges, previews, stretching, the size a snapped child gets
// back, the chooser's layout table, places and tiles.
#include "controls/GuideGeometry.h"

#include <gtest/gtest.h>

using namespace lumo;

// Each row holds the pointer, the part being dragged and the target expected. An edge counts as
// near when the pointer is fewer than 5 pixels from its outermost pixel: 995 is 4 away from column
// 999 and snaps, 994 is 5 away and does not. A point beyond an edge is near it too, and two near
// edges give a corner.
TEST(GuideGeometry, SnapTargetsNearTheEdges)
{
    const QRect free(0, 0, 1000, 700);
    const struct {
        QPoint p;
        GuideDrag drag;
        TCGSnapWork target;
    } cases[] = {
        {{500, 300}, GuideDrag::Caption, cgswNone},
        {{4, 300}, GuideDrag::Caption, cgswLeft},
        {{5, 300}, GuideDrag::Caption, cgswNone}, // 5 pixels inside is not near
        {{-30, 300}, GuideDrag::Caption, cgswLeft},
        {{995, 300}, GuideDrag::Caption, cgswRight},
        {{994, 300}, GuideDrag::Caption, cgswNone},
        {{1200, 300}, GuideDrag::Caption, cgswRight},
        {{500, 2}, GuideDrag::Caption, cgswMax},
        {{2, 2}, GuideDrag::Caption, cgswTopLeft},
        {{998, -3}, GuideDrag::Caption, cgswTopRight},
        {{2, 697}, GuideDrag::Caption, cgswBottomLeft},
        {{998, 699}, GuideDrag::Caption, cgswBottomRight},
        {{500, 699}, GuideDrag::Caption, cgswNone}, // the bottom edge alone snaps nothing
        {{6, 6}, GuideDrag::Caption, cgswNone},
        {{993, 693}, GuideDrag::Caption, cgswNone},
        {{500, 3}, GuideDrag::TopBorder, cgswTop},
        {{2, 300}, GuideDrag::TopBorder, cgswNone},
    };
    for (const auto &c : cases)
        EXPECT_EQ(snapTarget(free, c.p, c.drag), c.target) << c.p.x() << "," << c.p.y();
    // Edges of a free area that does not start at 0.
    EXPECT_EQ(snapTarget(QRect(100, 50, 400, 300), QPoint(102, 52), GuideDrag::Caption), cgswTopLeft);
    // 40 pixels outside the left edge at 100. Measured from 0 instead, x 60 would be near no edge.
    EXPECT_EQ(snapTarget(QRect(100, 50, 400, 300), QPoint(60, 200), GuideDrag::Caption), cgswLeft);
}

TEST(GuideGeometry, PreviewsAreHalvesQuartersTheWholeAreaOrAColumn)
{
    // Odd sizes show where the spare pixel goes: 1001 / 2 gives 500 to the left half, and the
    // right half starts at 500 and takes 501, so the halves neither overlap nor leave a gap.
    const QSize free(1001, 701);
    EXPECT_EQ(snapPreview(cgswLeft, free, 0, 0), QRect(0, 0, 500, 701));
    EXPECT_EQ(snapPreview(cgswRight, free, 0, 0), QRect(500, 0, 501, 701));
    EXPECT_EQ(snapPreview(cgswTopLeft, free, 0, 0), QRect(0, 0, 500, 350));
    EXPECT_EQ(snapPreview(cgswTopRight, free, 0, 0), QRect(500, 0, 501, 350));
    EXPECT_EQ(snapPreview(cgswBottomLeft, free, 0, 0), QRect(0, 350, 500, 351));
    EXPECT_EQ(snapPreview(cgswBottomRight, free, 0, 0), QRect(500, 350, 501, 351));
    EXPECT_EQ(snapPreview(cgswMax, free, 0, 0), QRect(0, 0, 1001, 701));
    // The one target here with its own left and width: the column keeps both, 120 and 300, and
    // only its height becomes that of the area.
    EXPECT_EQ(snapPreview(cgswTop, free, 120, 300), QRect(120, 0, 300, 701));
    EXPECT_TRUE(snapPreview(cgswNone, free, 0, 0).isEmpty());
}

TEST(GuideGeometry, StretchKeepsTheOtherDirectionInsideTheArea)
{
    const QRect free(0, 0, 1000, 700);
    EXPECT_EQ(stretchToFullWidth(QRect(100, 200, 300, 250), free), QRect(0, 200, 1000, 250));
    // 600 + 250 would end at 850, below the area, so the top becomes 700 - 250 = 450 and the
    // height stays.
    EXPECT_EQ(stretchToFullWidth(QRect(100, 600, 300, 250), free), QRect(0, 450, 1000, 250)); // moved up
    EXPECT_EQ(stretchToFullWidth(QRect(100, -40, 300, 900), free), QRect(0, 0, 1000, 900));   // never above
    EXPECT_EQ(stretchToFullHeight(QRect(100, 200, 300, 250), free), QRect(100, 0, 300, 700));
    // The same rule sideways: 900 + 300 passes 1000, so the left becomes 1000 - 300 = 700.
    EXPECT_EQ(stretchToFullHeight(QRect(900, 200, 300, 250), free), QRect(700, 0, 300, 700));
}

TEST(GuideGeometry, DraggedAwayTheOldSizeStaysUnderThePointer)
{
    // Pressed at 75 % of the caption's width, 12 pixels below the top.
    EXPECT_EQ(dragAwayRect(QSize(400, 300), QPoint(600, 100), 0.75, 12), QRect(300, 88, 400, 300));
    // Half of 401 is 200.5, cut to 200 before it is subtracted: 600 - 200 = 400. Cutting the
    // difference 399.5 instead would give 399.
    EXPECT_EQ(dragAwayRect(QSize(401, 300), QPoint(600, 100), 0.5, 12),
              QRect(400, 88, 401, 300)); // truncated
}

TEST(GuideGeometry, LayoutTableHasTheLayoutsOfEachCount)
{
    // Indexed by the number of children; 0 and 8 have no layout at all.
    const int expected[] = {0, 1, 4, 5, 5, 2, 2, 2, 0};
    for (int n = 0; n <= 8; ++n) {
        ASSERT_EQ(int(layoutsFor(n).size()), expected[n]) << n;
        for (const Layout &layout : layoutsFor(n))
            EXPECT_EQ(int(layout.size()), n);
    }
    // Single-precision fractions: .33 is not a third.
    EXPECT_FLOAT_EQ(layoutsFor(3)[0][1].left, .33f);
    EXPECT_EQ(layoutsFor(4)[4][2].right, .7f);
    // Six children, first layout: two columns of three rows, row by row.
    const Layout &six = layoutsFor(6)[0];
    // Slot 1 lies in the second column and slot 2 opens the second row. Slots numbered down the
    // columns would fail here.
    EXPECT_EQ(six[1].left, .5f);
    EXPECT_EQ(six[2].top, .33f);
}

TEST(GuideGeometry, SlotAreasTruncateAndLeaveTwoPixels)
{
    const QSize overlay(1002, 702);
    // The corners given to QRect are inclusive. The right side falls at 1002 * .5 = 501, so the
    // last column is 501 - 3 = 498 and columns 499 and 500 stay free before a neighbour starting
    // at 501.
    EXPECT_EQ(slotArea({0, 0, .5f, 1}, overlay), QRect(QPoint(0, 0), QPoint(498, 699)));
    // trunc(1002 * .33f) = 330, trunc(1002 * .66f) = 661
    EXPECT_EQ(slotArea({.33f, 0, .66f, 1}, overlay), QRect(QPoint(330, 0), QPoint(658, 699)));
    EXPECT_EQ(slotArea({.66f, .5f, 1, 1}, overlay), QRect(QPoint(661, 351), QPoint(999, 699)));
}

TEST(GuideGeometry, ChooserTilesCentredAndCutToWhatFits)
{
    // Three children have five layouts; 702 / 140 = 5 fit.
    std::vector<ChooserTile> tiles = chooserTiles(QSize(702, 502), 3);
    ASSERT_EQ(tiles.size(), 5u);
    const int y0 = (502 - 140) / 2 + 32;
    const int x = (702 - 5 * 140) / 2 + 8; // the first tile's picture
    EXPECT_EQ(tiles[0].frame, QRect(QPoint(x - 6, y0 - 44), QPoint(x + 130 - 1, y0 + 130 - 1)));
    EXPECT_EQ(tiles[0].box, QRect(QPoint(x + 1, y0 - 36), QPoint(x + 33 - 1, y0 - 4 - 1)));
    // The pitch is 140 and a frame is 136 wide, which leaves 4 pixels between neighbours.
    EXPECT_EQ(tiles[1].frame.left() - tiles[0].frame.left(), 140);
    ASSERT_EQ(tiles[0].places.size(), 3u);
    // (x + trunc(124 * .33) + 1, y0 + 1) to (x + trunc(124 * .66) - 1, y0 + 124 - 1), right and bottom
    // outside
    EXPECT_EQ(tiles[0].places[1], QRect(QPoint(x + 40 + 1, y0 + 1), QPoint(x + 81 - 2, y0 + 122)));
    EXPECT_EQ(tiles[4].layout, 4);
    // 699 wide: only four fit.
    tiles = chooserTiles(QSize(699, 502), 3);
    ASSERT_EQ(tiles.size(), 4u);
    // Tiles are dropped from the end: layouts 0 to 3 remain and layout 4 has no tile.
    EXPECT_EQ(tiles.back().layout, 3);
    EXPECT_TRUE(chooserTiles(QSize(699, 502), 0).empty());
}

// A hit is a pair: the tile, then the place in it, with -1 standing for the tile's box. The
// frame's corner lies outside both box and places, so it counts as no hit, like a point off the
// tiles.
TEST(GuideGeometry, ChooserHitFindsBoxesAndSlots)
{
    const std::vector<ChooserTile> tiles = chooserTiles(QSize(702, 502), 2);
    EXPECT_EQ(chooserHitTest(tiles, tiles[1].box.center()), (ChooserHit{1, -1}));
    EXPECT_EQ(chooserHitTest(tiles, tiles[2].places[1].center()), (ChooserHit{2, 1}));
    EXPECT_EQ(chooserHitTest(tiles, tiles[0].frame.topLeft()), ChooserHit{});
    EXPECT_EQ(chooserHitTest(tiles, QPoint(0, 0)), ChooserHit{});
}
