// The window-list tab control: pitch and scrolling, selection, close cross, drag, wheel, colour presets.
#include "controls/ControlColor.h"
#include "controls/PointerInput.h"
#include "controls/TrNeoTabControl.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace lumo::test;

namespace {

// The main window's strip: 1249 pixels wide, 36 high, pitch 64 .. 196.
std::unique_ptr<TrNeoTabControl> makeStrip(int tabs, int width = 1249)
{
    // The widths are set before the layout because the expected positions below follow from them.
    // The explicit layoutTabs call makes the tab rectangles readable without waiting for a paint.
    auto strip = std::make_unique<TrNeoTabControl>();
    strip->DrawingInfo()->setTabMinWidth(64);
    strip->DrawingInfo()->setTabMaxWidth(196);
    for (int i = 0; i < tabs; ++i) {
        TrNeoTabControlItem *item = strip->Tabs()->Add();
        item->setCaption(QStringLiteral("tab %1").arg(i));
        item->setCloseButton(true);
    }
    strip->resize(width, 36);
    strip->show();
    strip->layoutTabs();
    return strip;
}

// A point on tab `index` in the middle of the strip's height.
QPoint onTab(TrNeoTabControl *strip, int index)
{
    // Valid only after a layout, and out of date once tabs move or scroll, so tests ask again
    // after such a change.
    return strip->Tabs()->Items(index)->fRcDisplay.center();
}

} // namespace

// The pitch is the page width shared among the tabs, held between 64 and 196; a tab is 2 pixels
// narrower than its pitch. Five tabs would get 246 each and are capped at 196. Nineteen get 64 and
// fill 1216 of 1233, so nothing scrolls. Twenty would get 61, are raised to 64 and need 1280.
TEST(NeoTabControlLayout, PitchIsCappedOrRaisedAndTheStripScrolls)
{
    struct Case {
        int tabs;
        int tabWidth;
        int scrollMax;
    };
    const Case cases[] = {{5, 194, 0}, {30, 62, 1920}, {19, 62, 0}, {20, 62, 1280}, {0, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tabs);
        auto strip = makeStrip(c.tabs);
        EXPECT_EQ(strip->ScrollPageWidth(), 1233);
        // ScrollMax is the full width of the tabs when they do not fit, else 0. It is not the
        // largest offset, which is ScrollMax less the page width.
        EXPECT_EQ(strip->ScrollMax(), c.scrollMax);
        for (int i = 0; i < c.tabs; ++i) {
            const QRect r = strip->Tabs()->Items(i)->fRcDisplay;
            EXPECT_EQ(r.width(), c.tabWidth);
            EXPECT_EQ(r.left(), 8 + i * (c.tabWidth + 2));
            EXPECT_EQ(r.top(), 3);
            EXPECT_EQ(r.height(), 29);
            // The same rectangle counted from the corner of the tab area, which starts at 8, 3 in
            // the strip.
            EXPECT_EQ(strip->Tabs()->Items(i)->fRcDraw, r.translated(-8, -3));
        }
    }
}

TEST(NeoTabControlLayout, InvisibleTabsTakeNoPlace)
{
    auto strip = makeStrip(3);
    strip->Tabs()->Items(1)->setVisible(false);
    strip->layoutTabs();
    EXPECT_TRUE(strip->Tabs()->Items(1)->fRcDisplay.isEmpty());
    // One pitch after the first tab: the hidden tab leaves no gap, and the third takes the place
    // the second had.
    EXPECT_EQ(strip->Tabs()->Items(2)->fRcDisplay.left(), 8 + 196);
}

TEST(NeoTabControlPaint, NoTabsDrawsOnlyTheStripBackground)
{
    auto strip = makeStrip(0);
    const QColor tabColor = strip->DrawingInfo()->TabColor();
    const QImage img = strip->grab().toImage();
    // A coarse grid is enough to find stray drawing, and ASSERT stops at the first wrong pixel
    // instead of reporting thousands.
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 7)
            ASSERT_EQ(img.pixelColor(x, y), tabColor) << x << "," << y;
    EXPECT_EQ(strip->TabIndex(), -1);
}

TEST(NeoTabControlPaint, SelectedAndHotTabsHaveTheirBackgrounds)
{
    auto strip = makeStrip(3);
    strip->setTabIndex(0);
    // The pointer moves before the strip is grabbed, so that one picture holds all three states:
    // tab 0 selected, tab 1 plain, tab 2 hot.
    mouseMove(strip.get(), onTab(strip.get(), 2));
    const QImage img = strip->grab().toImage();
    const TrNeoTabControlDrawingInfo *di = strip->DrawingInfo();
    EXPECT_EQ(img.pixelColor(onTab(strip.get(), 0).x(), 18), di->TabBackgroundActivateColor());
    EXPECT_EQ(img.pixelColor(onTab(strip.get(), 1).x(), 18), di->TabBackgroundColor());
    EXPECT_EQ(img.pixelColor(onTab(strip.get(), 2).x(), 18), di->TabBackgroundHotColor());
}

TEST(NeoTabControlPointer, ClickingAnywhereInTheStripHeightSelectsTheTabAtX)
{
    auto strip = makeStrip(5);
    int changes = 0;
    QObject::connect(strip.get(), &TrNeoTabControl::OnChange, strip.get(),
                     [&](TrNeoTabControl *) { ++changes; });
    const int x = onTab(strip.get(), 3).x();
    // The tabs cover rows 3 to 31, so 0 and 35 lie above and below them and still select by x
    // alone.
    for (int y : {0, 5, 20, 35}) {
        strip->setTabIndex(-1);
        // Clearing the selection also raises OnChange, so the count restarts after it and holds
        // just the click.
        changes = 0;
        mouseClick(strip.get(), QPoint(x, y));
        EXPECT_EQ(strip->TabIndex(), 3) << y;
        EXPECT_EQ(changes, 1);
    }
    mouseClick(strip.get(), QPoint(x, 20)); // already selected: no change
    EXPECT_EQ(changes, 1);
    strip->Tabs()->Items(4)->setEnabled(false);
    mouseClick(strip.get(), onTab(strip.get(), 4));
    EXPECT_EQ(strip->TabIndex(), 3);
    // Five tabs end at 8 + 5 * 196 = 988.
    mouseClick(strip.get(), QPoint(1200, 20)); // beyond the last tab
    EXPECT_EQ(strip->TabIndex(), 3);
}

TEST(NeoTabControlPointer, TabIndexIsClampedAndReportsChanges)
{
    auto strip = makeStrip(4);
    std::vector<int> seen;
    QObject::connect(strip.get(), &TrNeoTabControl::OnChange, strip.get(),
                     [&](TrNeoTabControl *s) { seen.push_back(s->TabIndex()); });
    strip->setTabIndex(9);
    strip->setTabIndex(3);
    strip->setTabIndex(-7);
    // 9 is clamped to the last tab, 3; setting 3 again changes nothing and is not reported; -7 is
    // clamped to -1, no selection.
    EXPECT_EQ(seen, (std::vector<int>{3, -1}));
}

TEST(NeoTabControlPointer, CloseCrossClosesOnlyWhenReleasedOnIt)
{
    auto strip = makeStrip(3);
    std::vector<int> asked;
    bool allow = true;
    QObject::connect(strip.get(), &TrNeoTabControl::OnCloseTab, strip.get(),
                     [&](TrNeoTabControl *, int index, bool *close) {
                         asked.push_back(index);
                         *close = allow;
                     });
    mouseMove(strip.get(), onTab(strip.get(), 1));
    const QRect cross = strip->HotCloseRect().isEmpty() ? QRect() : strip->HotCloseRect();
    EXPECT_TRUE(cross.isEmpty()); // not painted yet
    // Painting is what fills HotCloseRect. Hovering alone leaves it empty, so the strip must be
    // painted before the cross can be located.
    strip->grab();
    ASSERT_FALSE(strip->HotCloseRect().isEmpty());
    const QRect tab = strip->Tabs()->Items(1)->fRcDisplay;
    // The cross sits 2 pixels inside the tab's right edge and is centred in its height: for this
    // tab, left 204 + 194 - 18 = 380 and top 3 + 13 / 2 = 9.
    EXPECT_EQ(strip->HotCloseRect(),
              QRect(tab.left() + tab.width() - 2 - 16, tab.top() + (tab.height() - 16) / 2, 16, 16));
    const QPoint onCross = strip->HotCloseRect().center();

    // Pressed on the cross, released off it: nothing.
    mouseMove(strip.get(), onCross);
    EXPECT_TRUE(strip->HotClose());
    mousePress(strip.get(), onCross);
    // 40 pixels to the left is still on the same tab, so it is leaving the cross that cancels the
    // close.
    mouseRelease(strip.get(), onCross + QPoint(-40, 0));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(strip->Tabs()->Count(), 3);
    EXPECT_EQ(strip->TabIndex(), -1); // a press on the cross selects nothing

    // Refused by the handler: kept.
    allow = false;
    mouseClick(strip.get(), onCross);
    // The handler is asked even when it refuses; the tab goes only if it answers true.
    EXPECT_EQ(asked, (std::vector<int>{1}));
    EXPECT_EQ(strip->Tabs()->Count(), 3);

    allow = true;
    mouseClick(strip.get(), onCross);
    EXPECT_EQ(asked, (std::vector<int>{1, 1}));
    ASSERT_EQ(strip->Tabs()->Count(), 2);
    // The tabs after the closed one move down an index.
    EXPECT_EQ(strip->Tabs()->Items(1)->Caption(), "tab 2");
}

TEST(NeoTabControlPointer, DraggingTheSelectedTabMovesItWithoutOnChange)
{
    auto strip = makeStrip(4);
    // Selected before the handler is connected, so this change is not counted.
    strip->setTabIndex(0);
    int changes = 0;
    QObject::connect(strip.get(), &TrNeoTabControl::OnChange, strip.get(),
                     [&](TrNeoTabControl *) { ++changes; });
    const QPoint start = onTab(strip.get(), 0);
    mousePress(strip.get(), start);
    mouseMove(strip.get(), start + QPoint(2, 0), Qt::LeftButton); // within 3 pixels: no drag yet
    EXPECT_FALSE(strip->Dragging());
    // Past the middle of the second tab with the right edge: the tab moves one place on.
    mouseMove(strip.get(), start + QPoint(120, 0), Qt::LeftButton);
    EXPECT_TRUE(strip->Dragging());
    // Moved by 120, the tab covers 128 to 321, and the middle of the second tab, which covers 204
    // to 397, is near 300.
    EXPECT_EQ(strip->Tabs()->Items(1)->Caption(), "tab 0");
    EXPECT_EQ(strip->TabIndex(), 1);
    // The dragged left edge enters the third tab left of its middle: one place on again.
    mouseMove(strip.get(), start + QPoint(2 * 196, 0), Qt::LeftButton);
    // Moved by 392, the left edge is at 400, where the third tab begins, well left of its middle
    // near 497.
    EXPECT_EQ(strip->Tabs()->Items(2)->Caption(), "tab 0");
    EXPECT_EQ(strip->TabIndex(), 2);
    mouseRelease(strip.get(), start + QPoint(2 * 196, 0));
    EXPECT_FALSE(strip->Dragging());
    // The index went from 0 to 2, but the same tab stayed selected throughout, so no change is
    // reported.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(strip->Tabs()->Items(0)->Caption(), "tab 1");

    strip->setTabDragging(false);
    const QPoint again = onTab(strip.get(), 2);
    mousePress(strip.get(), again);
    // 300 pixels is more than a whole pitch and far past the 3-pixel threshold, yet with dragging
    // off the order stays.
    mouseMove(strip.get(), again + QPoint(-300, 0), Qt::LeftButton);
    mouseRelease(strip.get(), again + QPoint(-300, 0));
    EXPECT_EQ(strip->Tabs()->Items(2)->Caption(), "tab 0");
}

TEST(NeoTabControlWheel, ScrollsByTheHeightAndStopsAtBothEnds)
{
    auto strip = makeStrip(30);
    ASSERT_EQ(strip->ScrollMax(), 1920);
    // The largest offset, 687: the full width of the tabs less the visible page.
    const int last = 1920 - 1233;
    int expected = 0;
    for (int notch = 0; notch < 25; ++notch) {
        wheelNotch(strip.get(), QPoint(100, 20), true);
        // One notch moves by the strip's height, 36. After 19 notches the offset is 684, the
        // twentieth stops at 687, and the remaining five check that it stays there.
        expected = std::min(expected + 36, last);
        ASSERT_EQ(strip->ScrollDx(), expected) << notch;
    }
    EXPECT_EQ(strip->ScrollDx(), last);
    // At the far end the last tab's right side is 2 pixels short of the page's end, because the
    // gap after a tab belongs to its pitch: 8 + 29 * 64 - 687 + 62 = 1239.
    EXPECT_EQ(strip->Tabs()->Items(29)->fRcDisplay.left() + 62, 8 + 1233 - 2);
    for (int notch = 0; notch < 25; ++notch) {
        wheelNotch(strip.get(), QPoint(100, 20), false);
        expected = std::max(expected - 36, 0);
        ASSERT_EQ(strip->ScrollDx(), expected) << notch;
    }
    EXPECT_EQ(strip->ScrollDx(), 0);

    auto fits = makeStrip(5);
    wheelNotch(fits.get(), QPoint(100, 20), true);
    EXPECT_EQ(fits->ScrollDx(), 0);
}

TEST(NeoTabControlScrollbar, ShownWhilePointerInsideAndTrackPressCentresTheView)
{
    auto strip = makeStrip(30);
    EXPECT_TRUE(strip->ScrollbarRect().isEmpty());
    enterWidget(strip.get(), QPoint(600, 34));
    strip->layoutTabs();
    // Thumb: 0 .. 1233 * 1249 / 1920 along the bottom MarginBottom rows.
    EXPECT_EQ(strip->ScrollbarRect(), QRect(0, 32, 802, 4));
    EXPECT_EQ(strip->ScrollbarTrackRect(), QRect(0, 32, 1249, 4));
    const QImage img = strip->grab().toImage();
    EXPECT_NE(img.pixelColor(400, 34), strip->DrawingInfo()->TabColor());
    // Beyond the thumb the track is not painted and shows the strip's own colour, though it still
    // takes the pointer, as the press at 1100 shows.
    EXPECT_EQ(img.pixelColor(1000, 34), strip->DrawingInfo()->TabColor());

    mouseMove(strip.get(), QPoint(1100, 34));
    // Hovering picks the scrollbar even off the thumb.
    EXPECT_EQ(strip->ExtraButton(), ntcebScrollbar);
    mousePress(strip.get(), QPoint(1100, 34));
    // c = 1100 * 1920 / 1250 - 1233 / 2 = 1073.1, clamped to 687.
    EXPECT_EQ(strip->ScrollDx(), 687);
    mouseRelease(strip.get(), QPoint(1100, 34));

    // The thumb now spans 447 .. 1249; a press left of it: 425 * 1920 / 1250 - 616.5 = 36.3.
    mouseMove(strip.get(), QPoint(425, 34));
    mousePress(strip.get(), QPoint(425, 34));
    EXPECT_EQ(strip->ScrollDx(), 36);
    // Dragging the thumb keeps it under the pointer: offset 425 - 23, (485 - 402) * 1920 / 1250 = 127.5.
    mouseMove(strip.get(), QPoint(485, 34), Qt::LeftButton);
    // The press at 425 both centred the view and took hold of the thumb, so a move with the button
    // down goes on as a drag without a second press.
    EXPECT_EQ(strip->ExtraButton(), ntcebScrollbardragging);
    EXPECT_EQ(strip->ScrollDx(), 127);
    mouseRelease(strip.get(), QPoint(485, 34));

    leaveWidget(strip.get());
    strip->layoutTabs();
    EXPECT_TRUE(strip->ScrollbarRect().isEmpty());
}

TEST(NeoTabControlStyle, PresetsAndCustomColours)
{
    TrNeoTabControl strip;
    TrNeoTabControlDrawingInfo *di = strip.DrawingInfo();
    EXPECT_EQ(di->Style(), ntcdDefault);
    EXPECT_EQ(di->TabColor(), lumo::controlColor(15263976));
    di->setStyle(ntcdWhite);
    EXPECT_EQ(di->TabColor(), QColor(Qt::white));
    EXPECT_EQ(di->TabBorderColor(), lumo::controlColor(13619151));
    di->setStyle(ntcdBlack);
    EXPECT_EQ(di->FontColor(), QColor(Qt::white));
    di->setTabColor(QColor(1, 2, 3));
    // Setting a single colour turns the preset into a custom style.
    EXPECT_EQ(di->Style(), ntcdCustom);
    EXPECT_EQ(di->TabColor(), QColor(1, 2, 3));
    EXPECT_EQ(di->TabBackgroundColor(), lumo::controlColor(2105376)); // the other black colours stay
    EXPECT_EQ(di->TabBackgroundActivateColor(), lumo::controlColor(3881787));

    TrNeoTabControlDrawingInfo copy;
    // The copy must carry the style together with the mixed colours, the one set by hand and those
    // left from the black preset, and not fall back to a preset's set.
    copy.Assign(*di);
    EXPECT_EQ(copy.Style(), ntcdCustom);
    EXPECT_EQ(copy.TabColor(), QColor(1, 2, 3));
    EXPECT_EQ(copy.TabScrollbarColor(), lumo::controlColor(5395026));
}

// 144 / 96 scales by 1.5 from the control's own defaults, not the widths makeStrip sets: 88
// becomes 132, 296 becomes 444, the margins 8, 4 and 2 become 12, 6 and 3. TabDrawMarin keeps its
// 2.
TEST(NeoTabControlScale, SizesAndMarginsScaleButNotTheDrawMargin)
{
    TrNeoTabControl strip;
    TrNeoTabControlDrawingInfo *di = strip.DrawingInfo();
    strip.changeScale(144, 96);
    EXPECT_EQ(di->TabMinWidth(), 132);
    EXPECT_EQ(di->TabMaxWidth(), 444);
    EXPECT_EQ(di->MarginLeft(), 12);
    EXPECT_EQ(di->MarginBottom(), 6);
    EXPECT_EQ(di->MarginTab(), 3);
    EXPECT_EQ(di->TabCloseBtnSize(), 24);
    EXPECT_EQ(di->MDIButtonSize(), 48);
    EXPECT_EQ(di->TabDrawMarin(), 2);
}
