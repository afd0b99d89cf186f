// The caption bar's geometry: parts laid out from both ends of the band, and the hit-test kind of each place
// of the window.
#include "controls/CaptionGeometry.h"

#include <gtest/gtest.h>

using lumo::CaptionHit;

namespace {

// A window of 400 x 300 with everything else left at the defaults of CaptionShape. The tests below
// count on those defaults: icon, minimise and maximise buttons present, no help button, no items,
// and a frame that can be sized.
lumo::CaptionShape plainShape()
{
    lumo::CaptionShape shape;
    shape.size = QSize(400, 300);
    return shape;
}

// Two items and one hidden between them, and the extra command.
lumo::CaptionShape richShape()
{
    lumo::CaptionShape shape = plainShape();
    // Each entry is a width and whether the item is shown. A hidden item takes no room but keeps
    // its index, so the last one here is still item 2.
    shape.items = {{28, true}, {28, false}, {28, true}};
    shape.extraCommand = true;
    return shape;
}

// One point in window coordinates with the expected answer; item is the index into the shape's
// items, or -1 where no item is hit.
struct HitCase {
    const char *what;
    QPoint p;
    CaptionHit hit;
    int item;
};

// Lays the shape out once with the metrics for a 16 pixel icon and tries each point against that
// layout. A failure is reported from inside this helper, so the what text is the way to tell which
// case it was.
void expectHits(const lumo::CaptionShape &shape, std::initializer_list<HitCase> cases)
{
    const lumo::CaptionMetrics m = lumo::captionMetrics(16);
    const lumo::CaptionLayout layout = lumo::captionLayout(shape, m);
    for (const HitCase &c : cases) {
        // A value that no case expects: captionHitTest must write the index each time, -1
        // included, and one left untouched shows up as 99.
        int item = 99;
        EXPECT_EQ(lumo::captionHitTest(layout, shape, m, c.p, &item), c.hit) << c.what;
        EXPECT_EQ(item, c.item) << c.what;
    }
}

} // namespace

TEST(CaptionGeometry, MetricsFollowTheSmallIconWidth)
{
    // The other sizes scale along: the frame is a quarter of the icon width (16 gives 4, 20 gives
    // 5), and the title height doubles from 30 to 60 as the width goes from 16 to 32.
    const lumo::CaptionMetrics m = lumo::captionMetrics(16);
    EXPECT_EQ(m.button, 40); // round(2.5 x 16)
    EXPECT_EQ(m.frame, 4);
    EXPECT_EQ(m.titleHeight(), 30);
    const lumo::CaptionMetrics big = lumo::captionMetrics(20);
    EXPECT_EQ(big.button, 50);
    EXPECT_EQ(big.frame, 5);
    EXPECT_EQ(lumo::captionMetrics(32).titleHeight(), 60);
}

TEST(CaptionGeometry, ButtonsFromTheRightIconAndItemsFromTheLeft)
{
    const lumo::CaptionLayout l = lumo::captionLayout(richShape(), lumo::captionMetrics(16));
    // The band lies inside the frame: 400 less 4 on both sides is 392 wide, and the title height
    // of 30 less the top frame of 4 leaves 26.
    EXPECT_EQ(l.band, QRect(4, 4, 392, 26));
    // Buttons are placed leftwards from the band's right end at 396, 40 each: close at 356,
    // maximise at 316, minimise at 276. The absent help button takes no room, so the extra command
    // follows at 236.
    EXPECT_EQ(l.close, QRect(356, 4, 40, 26));
    EXPECT_EQ(l.max, QRect(316, 4, 40, 26));
    EXPECT_EQ(l.min, QRect(276, 4, 40, 26));
    EXPECT_TRUE(l.help.isEmpty());
    EXPECT_EQ(l.extra, QRect(236, 4, 40, 26));
    // From the left, each part starts where the one before ends: icon 4 to 28, separator to 36,
    // first item to 64, third item to 92, second separator to 100.
    EXPECT_EQ(l.icon, QRect(4, 4, 24, 26));
    EXPECT_EQ(l.firstSeparator, QRect(28, 4, 8, 26));
    ASSERT_EQ(l.items.size(), 3u);
    EXPECT_EQ(l.items[0], QRect(36, 4, 28, 26));
    EXPECT_TRUE(l.items[1].isEmpty());
    EXPECT_EQ(l.items[2], QRect(64, 4, 28, 26));
    EXPECT_EQ(l.lastSeparator, QRect(92, 4, 8, 26));
    // The text gets what is left between the two runs: from 100 to the extra command at 236, so
    // 136.
    EXPECT_EQ(l.text, QRect(100, 4, 136, 26));
}

TEST(CaptionGeometry, ButtonsAFormDoesNotAllowAreLeftOut)
{
    lumo::CaptionShape shape = plainShape();
    shape.minButton = false;
    shape.maxButton = false;
    shape.helpButton = true;
    shape.icon = false;
    const lumo::CaptionLayout l = lumo::captionLayout(shape, lumo::captionMetrics(16));
    EXPECT_TRUE(l.min.isEmpty());
    EXPECT_TRUE(l.max.isEmpty());
    // With minimise and maximise gone, help moves up next to close: 356 - 40 = 316. The text then
    // runs from the band's start at 4 up to it, 312 wide.
    EXPECT_EQ(l.help, QRect(316, 4, 40, 26));
    EXPECT_EQ(l.text, QRect(4, 4, 312, 26));
    // No items: no separators.
    EXPECT_TRUE(l.firstSeparator.isEmpty());
}

// The points sit close to the borders between kinds. Close covers 356 to 395 across and 4 to 29
// down, so (395, 29) is its last pixel and row 30 is already client. A corner reaches further
// along the edge than the frame is thick: (25, 2) is still top-left. Column 400 is outside, as the
// window ends at 399.
TEST(CaptionGeometry, HitKindsOfAPlainCaptionBar)
{
    expectHits(plainShape(), {
                                 {"caption", {200, 15}, CaptionHit::Caption, -1},
                                 {"icon", {10, 15}, CaptionHit::SysMenu, -1},
                                 {"close", {376, 15}, CaptionHit::Close, -1},
                                 {"close, last pixel", {395, 29}, CaptionHit::Close, -1},
                                 {"maximise", {336, 15}, CaptionHit::MaxButton, -1},
                                 {"minimise", {296, 15}, CaptionHit::MinButton, -1},
                                 {"top", {200, 1}, CaptionHit::Top, -1},
                                 {"top-left corner", {1, 1}, CaptionHit::TopLeft, -1},
                                 {"top-left, along the top", {25, 2}, CaptionHit::TopLeft, -1},
                                 {"top-left, along the left", {2, 25}, CaptionHit::TopLeft, -1},
                                 {"top-right", {398, 2}, CaptionHit::TopRight, -1},
                                 {"left", {1, 150}, CaptionHit::Left, -1},
                                 {"right", {398, 150}, CaptionHit::Right, -1},
                                 {"bottom", {200, 298}, CaptionHit::Bottom, -1},
                                 {"bottom-left", {1, 298}, CaptionHit::BottomLeft, -1},
                                 {"bottom-left, along the bottom", {25, 298}, CaptionHit::BottomLeft, -1},
                                 {"bottom-right", {398, 299}, CaptionHit::BottomRight, -1},
                                 {"client", {200, 150}, CaptionHit::Client, -1},
                                 {"just below the band", {200, 30}, CaptionHit::Client, -1},
                                 {"outside", {400, 10}, CaptionHit::Nowhere, -1},
                             });
}

// Items and the extra command share the kind Object, and the index tells them apart: an item gives
// its place in the list, hidden ones counted, and the extra command gives -1. Separators and text
// behave as caption.
TEST(CaptionGeometry, ItemsAndTheExtraCommandAnswerObject)
{
    expectHits(richShape(), {
                                {"first item", {50, 15}, CaptionHit::Object, 0},
                                {"third item", {70, 15}, CaptionHit::Object, 2},
                                {"extra command", {250, 15}, CaptionHit::Object, -1},
                                {"separator", {30, 15}, CaptionHit::Caption, -1},
                                {"text", {150, 15}, CaptionHit::Caption, -1},
                            });
}

TEST(CaptionGeometry, AFrameThatCannotBeSizedIsOnlyABorder)
{
    lumo::CaptionShape shape = plainShape();
    // The frame still answers for its pixels, but edges and corners alike give Border instead of a
    // sizing direction.
    shape.sizeable = false;
    expectHits(shape, {
                          {"left", {1, 150}, CaptionHit::Border, -1},
                          {"corner", {1, 1}, CaptionHit::Border, -1},
                          {"caption stays", {200, 15}, CaptionHit::Caption, -1},
                      });
}
