// Layout maths of the ribbon: group columns and rows, tab row shrinking, page scrolling, control areas and
// the caption breaking of the text drawing.
#include "controls/RibbonLayout.h"
#include "controls/RibbonTextDraw.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace lumo;

namespace {

// A row control; the fields not set here keep GroupItem's defaults, and inOrder() gives it its
// place.
GroupItem row(int width, bool lineBreak = false)
{
    GroupItem it;
    it.width = width;
    it.lineBreak = lineBreak;
    return it;
}

GroupItem column(int width)
{
    GroupItem it;
    it.width = width;
    it.topDown = true;
    return it;
}

// Items in walk order: each gets a larger left position than the one before.
std::vector<GroupItem> inOrder(std::vector<GroupItem> items)
{
    // layoutGroup() walks by position and not by index, so rising left values make the walk follow
    // the list.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].left = 1000 + int(i);
    return items;
}

} // namespace

TEST(RibbonGroupLayout, ThreeRowsInAHundredPixelGroup)
{
    // 100 - 18 - 2 leaves a height of 80, and a third of it, rounded down to 26, is one row. Each
    // top is the one before plus 26.
    const GroupLayout l = layoutGroup(inOrder({row(120), row(150), row(90)}), 100, 18, 15, true);
    EXPECT_EQ(l.height, 80);
    EXPECT_EQ(l.rowHeight, 26);
    const int ys[] = {1, 27, 53};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.rects[i].top(), ys[i]) << i;
        EXPECT_EQ(l.rects[i].left(), 1) << i;
        EXPECT_EQ(l.rects[i].height(), 26) << i;
    }
    EXPECT_EQ(l.width, 1 + 150 + 2);
}

TEST(RibbonGroupLayout, TwoRowsBeforeAColumnAreCentred)
{
    const GroupLayout l = layoutGroup(inOrder({row(100), row(80), column(60)}), 100, 18, 15, true);
    // Two rows leave one row of 26 free. A third of it, 8, goes above the first row and another 8
    // between the two, so the second shifts by 16: the tops are 9 and 43.
    EXPECT_EQ(l.rects[0].top(), 1 + 8);
    EXPECT_EQ(l.rects[1].top(), 27 + 16);
    // The column starts right of the widest row, at 1 + 100, and not right of the last one.
    EXPECT_EQ(l.rects[2], QRect(1 + 100, 1, 60, 80));
    EXPECT_EQ(l.width, 1 + 100 + 60 + 2);

    // The last argument switches the centring; without it the rows keep their plain tops.
    const GroupLayout plain = layoutGroup(inOrder({row(100), row(80), column(60)}), 100, 18, 15, false);
    EXPECT_EQ(plain.rects[0].top(), 1);
    EXPECT_EQ(plain.rects[1].top(), 27);
}

TEST(RibbonGroupLayout, ColumnsAndBreaks)
{
    struct Case {
        const char *name;
        std::vector<GroupItem> items;
        std::vector<QPoint> expected; // top-left of each item
    };
    // Rows are centred when a column or a line break closes their stack before it is full. The
    // stack still open at the end of the group stays at the top, as the rows of 70 and 90 do. A
    // line break acts after the item that carries it. A new stack starts right of the widest row
    // before it: 1 + 120 = 121 for the fourth row.
    const std::vector<Case> cases = {
        {"columns side by side", {column(60), column(60), column(50)}, {{1, 1}, {61, 1}, {121, 1}}},
        // a single row control between two columns moves down to the middle row
        {"lone row centred", {column(60), row(100), column(60)}, {{1, 1}, {61, 27}, {161, 1}}},
        {"fourth row wraps", {row(100), row(120), row(80), row(90)}, {{1, 1}, {1, 27}, {1, 53}, {121, 1}}},
        {"line break starts a column", {row(100), row(100, true), row(70)}, {{1, 9}, {1, 43}, {101, 1}}},
        {"column after a full row column",
         {row(100), row(100), row(100), column(60)},
         {{1, 1}, {1, 27}, {1, 53}, {101, 1}}},
    };
    for (const Case &c : cases) {
        const GroupLayout l = layoutGroup(inOrder(c.items), 100, 18, 15, true);
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(l.rects[i].topLeft(), c.expected[i]) << c.name << " item " << i;
    }
}

TEST(RibbonGroupLayout, OtherWidgetsAreFullHeightAndOrderFollowsPosition)
{
    std::vector<GroupItem> items = {row(100), row(100)};
    GroupItem other;
    other.ribbonControl = false;
    other.width = 40;
    items.push_back(other);
    // given out of order: the other widget leftmost, then the two rows stacked by top
    items[2].left = 0;
    items[0].left = 10;
    items[0].top = 30;
    items[1].left = 10;
    items[1].top = 0;
    const GroupLayout l = layoutGroup(items, 100, 18, 15, false);
    // `rects` keeps the order of the input, while the walk goes by left and, where left is equal,
    // by top: item 2, then 1, then 0. The other widget fills a column of 40, so the rows start at
    // x 41.
    EXPECT_EQ(l.rects[2], QRect(1, 1, 40, 80));
    EXPECT_EQ(l.rects[1].topLeft(), QPoint(41, 1));
    EXPECT_EQ(l.rects[0].topLeft(), QPoint(41, 27));
}

TEST(RibbonGroupLayout, LowGroupUsesOneRow)
{
    // 60 - 18 - 2 = 40, a third of it is below the text height: rows take the full height
    const GroupLayout l = layoutGroup(inOrder({row(50), row(50)}), 60, 18, 15, false);
    EXPECT_EQ(l.rowHeight, 40);
    EXPECT_EQ(l.rects[0], QRect(1, 1, 50, 40));
    // One row fills the height, so the second item goes beside the first, at 1 + 50, and not below
    // it.
    EXPECT_EQ(l.rects[1], QRect(51, 1, 50, 40));
}

TEST(RibbonTabRow, ShrinkingOnePixelAtATimeFromTheLast)
{
    struct Case {
        std::vector<int> widths;
        int available;
        std::vector<int> expected;
    };
    // One pixel is taken from the last tab, then from the one before it, and so on in rounds until
    // the sum fits. For {5, 1} and 3: 1 becomes 0, 5 becomes 4, then the empty last tab is skipped
    // and 4 becomes 3. Widths stop at 0, even when the available space is negative.
    const std::vector<Case> cases = {
        {{30, 30, 30}, 90, {30, 30, 30}},
        {{30, 30, 30}, 89, {30, 30, 29}},
        {{30, 30, 30}, 87, {29, 29, 29}},
        {{30, 30, 30}, 86, {29, 29, 28}},
        {{5, 1}, 3, {3, 0}},
        {{2, 1, 0}, 0, {0, 0, 0}},
        {{4, 4}, -10, {0, 0}},
        {{}, 0, {}},
    };
    for (const Case &c : cases) {
        std::vector<int> w = c.widths;
        shrinkTabWidths(w, c.available);
        EXPECT_EQ(w, c.expected) << "available " << c.available;
    }
}

TEST(RibbonTabRow, ButtonsFromTheRightTabsFromTheLeft)
{
    TabRowInput in;
    in.width = 400;
    // A tab is its caption plus 24 pixels, so these give 44 and 54. The file menu below follows
    // the same sum, 16 + 24 = 40.
    in.captionWidths = {20, 30};
    TabRowLayout l = layoutTabRow(in);
    EXPECT_EQ(l.collapse, QRect(360, 0, 40, 24));
    EXPECT_TRUE(l.close.isEmpty());
    EXPECT_TRUE(l.fileMenu.isEmpty());
    ASSERT_EQ(l.tabs.size(), 2u);
    EXPECT_EQ(l.tabs[0], QRect(0, 0, 44, 24));
    EXPECT_EQ(l.tabs[1], QRect(44, 0, 54, 24));

    in.mdiButtons = true;
    in.fileMenuWidth = 16;
    l = layoutTabRow(in);
    // Buttons are 40 wide and placed from the right edge inwards. The three MDI buttons come
    // first, which pushes the collapse button from 360 to 240.
    EXPECT_EQ(l.close, QRect(360, 0, 40, 24));
    EXPECT_EQ(l.restore, QRect(320, 0, 40, 24));
    EXPECT_EQ(l.minimize, QRect(280, 0, 40, 24));
    EXPECT_EQ(l.collapse, QRect(240, 0, 40, 24));
    EXPECT_EQ(l.fileMenu, QRect(0, 0, 40, 24));
    EXPECT_EQ(l.tabs[0].left(), 40);

    // too narrow: 150 - 40 (collapse) - 40 (file) = 70 for 44 + 54 = 98
    in.width = 150;
    in.mdiButtons = false;
    l = layoutTabRow(in);
    // 28 pixels too many, taken in turn from two tabs, make 14 each: 44 becomes 30 and 54 becomes
    // 40.
    EXPECT_EQ(l.tabs[0].width(), 30);
    EXPECT_EQ(l.tabs[1].width(), 40);
    // right() is the last column inside, hence the + 1. The tabs end at 40 + 70 = 110, exactly
    // where the collapse button starts.
    EXPECT_EQ(l.tabs[1].right() + 1, l.collapse.left());
}

TEST(RibbonPageScroll, OffsetsAndButtons)
{
    // groups of 900 in a page of 600
    EXPECT_FALSE(leftScrollVisible(0));
    EXPECT_TRUE(rightScrollVisible(0, 600, 900));
    const int right = scrollGroupOffset(rsdRight, 0, 600, 900);
    // Offsets are 0 or negative. The lowest is page less groups, 600 - 900, where the groups end
    // at the right edge of the page and the right button goes away.
    EXPECT_EQ(right, -300);
    EXPECT_TRUE(leftScrollVisible(right));
    EXPECT_FALSE(rightScrollVisible(right, 600, 900));
    EXPECT_EQ(scrollGroupOffset(rsdLeft, right, 600, 900), 0);
    // groups that fit do not scroll
    EXPECT_EQ(scrollGroupOffset(rsdRight, 0, 600, 500), 0);
    // a wider page gives back the room at the right, never past 0
    EXPECT_EQ(clampGroupOffset(-300, 700, 900), -200);
    EXPECT_EQ(clampGroupOffset(-300, 1000, 900), 0);
    EXPECT_EQ(clampGroupOffset(-300, 500, 900), -300);
}

TEST(RibbonControlAreas, ByDirectionAndStyle)
{
    struct Case {
        const char *name;
        TrRibbonCtrlDirection dir;
        TrRibbonCtrlType style;
        int listWidth; // 0: no image list
        bool imageDraw;
        QRect image, caption;
    };
    const QRect lr(0, 0, 160, 26);
    // The image area is the list's image width plus 4, or 20 without a list. Switching the image
    // off makes it 0, except for the check box, which needs the room for its box. A drop-down
    // divides the other way: the caption keeps 5 pixels at the right and the image area takes the
    // other 155.
    const std::vector<Case> cases = {
        {"lr button, no list", rcdLeftRight, rctButton, 0, true, {0, 0, 20, 26}, {20, 0, 140, 26}},
        {"lr button, 16 list", rcdLeftRight, rctButton, 16, true, {0, 0, 20, 26}, {20, 0, 140, 26}},
        {"lr button, 32 list", rcdLeftRight, rctButton, 32, true, {0, 0, 36, 26}, {36, 0, 124, 26}},
        {"lr button, no image", rcdLeftRight, rctButton, 16, false, {0, 0, 0, 26}, {0, 0, 160, 26}},
        {"lr check box keeps its box", rcdLeftRight, rctCheckBox, 0, false, {0, 0, 20, 26}, {20, 0, 140, 26}},
        {"lr drop-down", rcdLeftRight, rctDropdown, 16, true, {0, 0, 155, 26}, {155, 0, 5, 26}},
    };
    for (const Case &c : cases) {
        ControlAreaInput in;
        in.client = lr;
        in.direction = c.dir;
        in.style = c.style;
        in.hasImageList = c.listWidth > 0;
        in.imageWidth = c.listWidth;
        in.imageDraw = c.imageDraw;
        in.textHeight = 15;
        const ControlAreas a = controlAreas(in);
        EXPECT_EQ(a.image, c.image) << c.name;
        EXPECT_EQ(a.caption, c.caption) << c.name;
    }
    // Direction and style stay at their defaults, which give the top-down areas with the caption
    // below the image.
    ControlAreaInput td;
    td.client = QRect(0, 0, 60, 80);
    td.textHeight = 15;
    const ControlAreas a = controlAreas(td);
    EXPECT_EQ(a.caption, QRect(0, 80 - 33, 60, 33)); // 2 x 15 + 15 div 4
    EXPECT_EQ(a.image, QRect(0, 0, 60, 47));
}

TEST(RibbonControlAreas, DropMarkOrigin)
{
    const QRect caption(0, 47, 60, 33);
    // One line puts the mark in the middle, at (22, 64). Two lines put it at the right edge and 2
    // pixels higher, at (44, 62).
    EXPECT_EQ(dropMarkOrigin(caption, false), QPoint(30 - 8, 80 - 16));
    EXPECT_EQ(dropMarkOrigin(caption, true), QPoint(60 - 16, 80 - 18));
}

class RibbonText : public ::testing::Test {
protected:
    // QFontMetrics has no default constructor, so `fm` starts with a stand-by font and is replaced
    // once the pixel size is set. Fixed widths in the tests, such as 16 and 17, depend on this
    // font and size.
    RibbonText() : font("DejaVu Sans"), fm(QFont())
    {
        font.setPixelSize(11);
        fm = QFontMetrics(font);
    }
    QFont font;
    QFontMetrics fm;
};

TEST_F(RibbonText, BreaksAtTheLastBlankThatFits)
{
    const QString text = QStringLiteral("Start distance value");
    // wide enough for "Start distance" but not for the whole caption
    const int width = fm.horizontalAdvance(QStringLiteral("Start distance")) + 2;
    ASSERT_LT(width, fm.horizontalAdvance(text));
    TwoLineSplit s = splitTwoLines(fm, text, width);
    EXPECT_EQ(s.first, QStringLiteral("Start distance"));
    EXPECT_EQ(s.second, QStringLiteral("value"));

    // one pixel too narrow for the two words: the break moves one blank to the left
    s = splitTwoLines(fm, text, fm.horizontalAdvance(QStringLiteral("Start distance")) - 1);
    // The blank at the break belongs to neither line.
    EXPECT_EQ(s.first, QStringLiteral("Start"));
    EXPECT_EQ(s.second, QStringLiteral("distance value"));

    // a caption that fits stays on one line, a line end breaks at once
    EXPECT_TRUE(splitTwoLines(fm, QStringLiteral("Print"), 60).second.isEmpty());
    s = splitTwoLines(fm, QStringLiteral("A\rvery long caption indeed"), 60);
    // The line end wins over the width, and the rest comes back whole although it is wider than
    // 60.
    EXPECT_EQ(s.first, QStringLiteral("A"));
    EXPECT_EQ(s.second, QStringLiteral("very long caption indeed"));
}

TEST_F(RibbonText, LongWordsAreShortened)
{
    const QString word = QStringLiteral("Extraordinarily");
    const TwoLineSplit s = splitTwoLines(fm, word, 40);
    // A word without a blank offers no place to break, so it comes back whole though wider than
    // 40; cutting it is the work of fittedText().
    EXPECT_EQ(s.first, word);
    EXPECT_TRUE(s.second.isEmpty());
    const QString fitted = fittedText(fm, word, 40);
    EXPECT_TRUE(fitted.endsWith(QStringLiteral("...")));
    EXPECT_LE(fm.horizontalAdvance(fitted), 40);
    EXPECT_TRUE(word.startsWith(fitted.chopped(3)));
    EXPECT_EQ(fittedText(fm, word, 16), QStringLiteral("..."));
    EXPECT_EQ(fittedText(fm, word, 1000), word);
    // never less than one character before the dots
    EXPECT_EQ(fittedText(fm, word, 17), QStringLiteral("E..."));
}

TEST_F(RibbonText, DrawingAnswersTheEndAndFillsAnUnusedLine)
{
    QImage img(200, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    const QRect r(10, 5, 120, 20);
    const int tw = fm.horizontalAdvance(QStringLiteral("Scale"));
    // The answer is the x just after the text. With `true` the text starts 8 pixels inside the
    // rectangle, with `false` it is centred in the 120 pixels.
    EXPECT_EQ(drawFittedText(p, r, QStringLiteral("Scale"), true), 10 + 8 + tw);
    EXPECT_EQ(drawFittedText(p, r, QStringLiteral("Scale"), false), 10 + (120 - tw) / 2 + tw);
    // a text wider than its rectangle is never drawn left of it
    const QRect narrow(10, 30, 40, 20);
    const QString cut = fittedText(fm, QStringLiteral("Reference level"), 40);
    // The expected end is worked out from the shortened text, as that is what gets drawn, and
    // std::max keeps its start from going left of 10.
    EXPECT_EQ(drawFittedText(p, narrow, QStringLiteral("Reference level"), false),
              std::max(10, 10 + (40 - fm.horizontalAdvance(cut)) / 2) + fm.horizontalAdvance(cut));

    // one line: the lower half takes the brush; two lines: it carries text
    img.fill(Qt::white);
    p.setBrush(QColor(Qt::green));
    const QRect box(0, 0, 60, 34);
    // The 34-pixel box divides at row 17. With one line the brush fills the lower half, which is
    // sampled at the left edge, clear of the text.
    EXPECT_FALSE(drawTwoLineText(p, box, QStringLiteral("Print")));
    EXPECT_EQ(img.pixelColor(1, 33), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(1, 16), QColor(Qt::white)); // the upper half is not filled
    // Cleared again, or the green of the first drawing would still be in the lower half.
    img.fill(Qt::white);
    EXPECT_TRUE(drawTwoLineText(p, box, QStringLiteral("Start distance value")));
    EXPECT_EQ(img.pixelColor(1, 33), QColor(Qt::white));
    int dark = 0;
    // Counts the lower half alone, so that the text of the first line cannot satisfy the check.
    for (int y = 17; y < 34; ++y)
        for (int x = 0; x < 60; ++x)
            dark += img.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(dark, 0);
}
