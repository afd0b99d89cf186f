// Layout of the grid along one axis: stretch decisions, stretching with minimum sizes, fixed elements,
// margins and the scroll range.
#include "controls/NeoGridLayout.h"
#include <gtest/gtest.h>
#include <vector>

using lumo::GridAxis;
using lumo::GridAxisFrame;
using lumo::GridAxisStretch;

namespace {

// Builds elements from their set sizes alone; the other fields keep the defaults of
// TrGridElementInfo, so a test changes just the field it is about before laying them out.
std::vector<TrGridElementInfo> elements(std::initializer_list<int> sizes)
{
    std::vector<TrGridElementInfo> out;
    for (int s : sizes) {
        TrGridElementInfo e;
        e.fSize = s;
        out.push_back(e);
    }
    return out;
}

// Reduces laid-out elements to their (fPos1, fPos2) pairs so that one comparison covers a whole
// axis. fPos2 is one past the element's last pixel, so the width is fPos2 - fPos1.
std::vector<std::pair<int, int>> spans(const std::vector<TrGridElementInfo> &es)
{
    std::vector<std::pair<int, int>> out;
    for (const auto &e : es)
        out.emplace_back(e.fPos1, e.fPos2);
    return out;
}

} // namespace

TEST(GridLayout, StretchDecisionOfEveryModeAndAxis)
{
    struct Case {
        TrGridDrawInfoStretchMode mode;
        GridAxisStretch columns, rows;
    };
    const Case cases[] = {
        {gdismNone, GridAxisStretch::Never, GridAxisStretch::Never},
        {gdismWidth, GridAxisStretch::Always, GridAxisStretch::Never},
        {gdismHeight, GridAxisStretch::Never, GridAxisStretch::Always},
        {gdismBoth, GridAxisStretch::Always, GridAxisStretch::Always},
        {gdismWidthMinHeight, GridAxisStretch::Always, GridAxisStretch::WhenRoomLeft},
        {gdismMinWidthHeight, GridAxisStretch::WhenRoomLeft, GridAxisStretch::WhenRoomLeft},
        {gdismMinWidth, GridAxisStretch::WhenRoomLeft, GridAxisStretch::Never},
    };
    // Both axes are asked for the same mode because they can differ: gdismWidthMinHeight stretches
    // columns unconditionally but rows just when room is left.
    for (const auto &c : cases) {
        EXPECT_EQ(lumo::gridAxisStretch(c.mode, GridAxis::Columns), c.columns) << "mode " << c.mode;
        EXPECT_EQ(lumo::gridAxisStretch(c.mode, GridAxis::Rows), c.rows) << "mode " << c.mode;
    }
}

TEST(GridLayout, MarginsTakeTheBorderOutOfAWideBoundary)
{
    // The three results are the second number plus whatever the third exceeds the fourth by: 2 +
    // (3 - 1) = 4, then 2 + 0 = 2, then 0 + (2 - 2) = 0.
    EXPECT_EQ(lumo::gridAxisMargin({100, 2, 3, 1, 1}), 4); // boundary wider than the border holds it
    EXPECT_EQ(lumo::gridAxisMargin({100, 2, 0, 1, 1}), 2); // no boundary: the border comes on top
    EXPECT_EQ(lumo::gridAxisMargin({100, 0, 2, 2, 1}), 0);
}

TEST(GridLayout, UnstretchedKeepsSetSizesAndReportsTheScrollRange)
{
    auto es = elements({100, 100, 50});
    // The elements are updated in place. The first starts after the border of 1 and each next one
    // after a gap of 1; the extent is the last end, 253, plus the right border, 254, which exceeds
    // the client of 150.
    const int extent = lumo::layoutGridAxis(es, {150, 0, 0, 1, 1}, GridAxisStretch::Never);
    EXPECT_EQ(spans(es), (std::vector<std::pair<int, int>>{{1, 101}, {102, 202}, {203, 253}}));
    EXPECT_EQ(extent, 254);
}

TEST(GridLayout, AlwaysStretchFillsTheClientWithRunningSumRounding)
{
    // g = 100 - 2 cell borders = 98 over f = 60: x = 1.6333; ends 16, 49 + 1, 98 + 2 -> clipped to 99.
    auto es = elements({10, 20, 30});
    const int extent = lumo::layoutGridAxis(es, {100, 0, 0, 0, 1}, GridAxisStretch::Always);
    EXPECT_EQ(spans(es), (std::vector<std::pair<int, int>>{{0, 16}, {17, 50}, {51, 99}}));
    EXPECT_EQ(extent, 0) << "a stretched axis never scrolls";
}

TEST(GridLayout, WhenRoomLeftStretchesOnlyAWiderClient)
{
    // The marker table's eight columns: 408 pixels of set widths.
    const std::initializer_list<int> widths{44, 44, 44, 70, 78, 40, 48, 40};
    auto narrow = elements(widths);
    // The set widths need 408 + 7 gaps + 2 borders = 417 pixels, more than the client's 300, so
    // WhenRoomLeft leaves them alone and reports the extent to scroll.
    const int narrowExtent = lumo::layoutGridAxis(narrow, {300, 0, 0, 1, 1}, GridAxisStretch::WhenRoomLeft);
    for (std::size_t i = 0; i < narrow.size(); ++i)
        EXPECT_EQ(narrow[i].fPos2 - narrow[i].fPos1, widths.begin()[i]) << "column " << i;
    EXPECT_EQ(narrowExtent, 1 + 408 + 7 + 1);

    auto wide = elements(widths);
    // Now 600 exceeds the 417 needed, so the same mode stretches and the extent drops to 0.
    const int wideExtent = lumo::layoutGridAxis(wide, {600, 0, 0, 1, 1}, GridAxisStretch::WhenRoomLeft);
    EXPECT_EQ(wideExtent, 0);
    EXPECT_EQ(wide.front().fPos1, 1);
    EXPECT_EQ(wide.back().fPos2, 599) << "the last column ends where the right border begins";
    for (std::size_t i = 0; i < wide.size(); ++i)
        EXPECT_GT(wide[i].fPos2 - wide[i].fPos1, widths.begin()[i]) << "column " << i;
}

TEST(GridLayout, MinimumSizeElementIsPinnedAndTheRestShareWhatIsLeft)
{
    // x = 120 / 210 would give the middle element 6 < 30: it keeps 30 and the others share 90 (x = 0.45).
    auto es = elements({100, 10, 100});
    es[1].fSizeMode = geiszMinSize;
    es[1].fSizeMin = 30;
    // The pinned element keeps its place in the row: 100 * 0.45 ends at 45, 30 more gives 75, and
    // the last would end at 120 but is clipped to 119.
    lumo::layoutGridAxis(es, {120, 0, 0, 0, 0}, GridAxisStretch::Always);
    EXPECT_EQ(spans(es), (std::vector<std::pair<int, int>>{{0, 45}, {45, 75}, {75, 119}}));
}

TEST(GridLayout, FixedElementsAndSpacesAreNeverStretched)
{
    auto es = elements({50, 50, 20});
    es[0].fSizeMode = geiszFixed;
    es[2].fSpc = 10;
    es[2].fSizeMode = geiszFixed;
    // g = 200 - 50 - 20 - 10 = 120 for the one stretchable element of 50.
    lumo::layoutGridAxis(es, {200, 0, 0, 0, 0}, GridAxisStretch::Always);
    // The space of 10 lies before its element: 170 + 10 = 180. The element of 20 would then end at
    // 200 and is clipped to 199.
    EXPECT_EQ(spans(es), (std::vector<std::pair<int, int>>{{0, 50}, {50, 170}, {180, 199}}));
}

TEST(GridLayout, InvisibleElementsTakeNoSpace)
{
    auto es = elements({30, 40, 50});
    es[1].bVisible = false;
    // A hidden element collapses to an empty span at the previous end and adds no gap of its own,
    // so a single gap separates 31 from 32. With a border of 0 the extent equals the last end.
    const int extent = lumo::layoutGridAxis(es, {500, 1, 0, 0, 1}, GridAxisStretch::Never);
    EXPECT_EQ(spans(es), (std::vector<std::pair<int, int>>{{1, 31}, {31, 31}, {32, 82}}));
    EXPECT_EQ(extent, 82);
}
