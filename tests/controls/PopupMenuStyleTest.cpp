// The popup menu style: item kinds by caption, their heights and drawing, and switching it on for every menu.
#include "controls/PopupMenuStyle.h"
#include "controls/ControlColor.h"

#include <QAction>
#include <QActionGroup>
#include <QImage>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

using lumo::MenuItemKind;
using lumo::PopupMenuStyle;

namespace {

// The style is switched on for the test and off again, so other tests see the application's own menus.
class PopupMenuStyleTest : public testing::Test {
protected:
    void SetUp() override { setPopupStyle(true, true); }
    void TearDown() override { setPopupStyle(false, true); }
};

// Has an item of each kind, with one header first and one further down because the two are drawn
// differently. The action pointers own nothing: the menu, or the group parented to it, deletes the
// actions, so they stay valid as long as `menu` lives.
struct WindowMenu {
    std::unique_ptr<QMenu> menu = std::make_unique<QMenu>();
    QAction *closeHeader, *open, *separator, *windowsHeader, *thin, *dbl, *radio, *radioDisabled, *plain;

    WindowMenu()
    {
        closeHeader = menu->addAction("-Close");
        open = menu->addAction("Open");
        open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        open->setShortcutVisibleInContextMenu(true);
        separator = menu->addAction("-");
        windowsHeader = menu->addAction("-Windows");
        thin = menu->addAction("--");
        dbl = menu->addAction("---");
        // An action group is exclusive by default, so checking one of its actions unchecks the
        // other. The group does not put them into the menu; the loop below does that.
        auto *group = new QActionGroup(menu.get());
        radio = group->addAction("feeder.dat");
        radioDisabled = group->addAction("antenna.dat");
        for (QAction *a : {radio, radioDisabled}) {
            a->setCheckable(true);
            menu->addAction(a);
        }
        radio->setChecked(true);
        radioDisabled->setEnabled(false);
        plain = menu->addAction("Cascade");
        // The tests never show the menu, so it is polished and sized by hand. The style must be on
        // by now, as item rectangles and the grabbed image follow from it.
        menu->ensurePolished();
        menu->resize(menu->sizeHint());
    }

    QRect rectOf(QAction *a) const { return menu->actionGeometry(a); }
};

} // namespace

// Only leading hyphens count: "a-b" is ordinary, a lone "-" is a separator, and text after two
// hyphens or a fourth hyphen changes nothing. An empty caption is an ordinary item.
TEST(PopupMenuKinds, CaptionDecidesKindAndHeight)
{
    struct Case {
        const char *caption;
        MenuItemKind kind;
        int height;
    };
    const Case cases[] = {
        {"Open", MenuItemKind::Ordinary, 24},    {"", MenuItemKind::Ordinary, 24},
        {"-", MenuItemKind::Separator, 3},       {"-Close", MenuItemKind::Header, 25},
        {"--", MenuItemKind::ThinDivider, 2},    {"--x", MenuItemKind::ThinDivider, 2},
        {"---", MenuItemKind::DoubleDivider, 4}, {"----", MenuItemKind::DoubleDivider, 4},
        {"a-b", MenuItemKind::Ordinary, 24},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(lumo::menuItemKind(c.caption), c.kind) << c.caption;
        EXPECT_EQ(lumo::menuItemHeight(c.kind), c.height) << c.caption;
    }
}

TEST_F(PopupMenuStyleTest, MenusCreatedBeforeAndAfterGetTheStyle)
{
    // SetUp has already switched the style on. Without switching it off first, `before` would be
    // styled from the start and the later switch would prove nothing.
    setPopupStyle(false, true);
    QMenu before;
    before.ensurePolished();
    EXPECT_NE(before.style(), TrPopupList::instance()->style());
    setPopupStyle(true, true);
    EXPECT_EQ(before.style(), TrPopupList::instance()->style());
    QMenu after;
    after.addAction("Open");
    after.ensurePolished();
    EXPECT_EQ(after.style(), TrPopupList::instance()->style());
    EXPECT_EQ(after.actionGeometry(after.actions().first()).height(), 24);
}

TEST_F(PopupMenuStyleTest, ItemHeightsFollowTheirKinds)
{
    WindowMenu m;
    const std::pair<QAction *, int> heights[] = {{m.closeHeader, 25},   {m.open, 24}, {m.separator, 3},
                                                 {m.windowsHeader, 25}, {m.thin, 2},  {m.dbl, 4},
                                                 {m.radio, 24}};
    for (const auto &[action, height] : heights)
        EXPECT_EQ(m.rectOf(action).height(), height) << action->text().toStdString();
}

TEST_F(PopupMenuStyleTest, HeadersShowTheirTopLineOnlyBelowTheFirstItem)
{
    WindowMenu m;
    const QImage img = m.menu->grab().toImage();
    const QRect first = m.rectOf(m.closeHeader);
    const QRect second = m.rectOf(m.windowsHeader);
    const int x = first.right() - 3; // clear of the header text
    // The top row is a line in colour 4 only for the header further down; at the top of the menu
    // it keeps the header fill, colour 0.
    EXPECT_EQ(img.pixelColor(x, first.top()), PopupMenuStyle::color(0));
    EXPECT_EQ(img.pixelColor(x, second.top()), PopupMenuStyle::color(4));
    for (const QRect &r : {first, second}) {
        EXPECT_EQ(img.pixelColor(x, r.top() + 5), PopupMenuStyle::color(0));
        EXPECT_EQ(img.pixelColor(x, r.bottom() - 1), PopupMenuStyle::color(4));
        EXPECT_EQ(img.pixelColor(x, r.bottom()), PopupMenuStyle::color(5));
    }
    // The divider lines and the separator.
    const QRect thin = m.rectOf(m.thin);
    EXPECT_EQ(img.pixelColor(x, thin.top()), PopupMenuStyle::color(4));
    EXPECT_EQ(img.pixelColor(x, thin.bottom()), PopupMenuStyle::color(5));
    // Of the four rows the first, third and fourth are checked. The last two match the thin
    // divider, colour 4 above colour 5.
    const QRect dbl = m.rectOf(m.dbl);
    EXPECT_EQ(img.pixelColor(x, dbl.top()), PopupMenuStyle::color(4));
    EXPECT_EQ(img.pixelColor(x, dbl.bottom() - 1), PopupMenuStyle::color(4));
    EXPECT_EQ(img.pixelColor(x, dbl.bottom()), PopupMenuStyle::color(5));
    // The line lies on the middle of three rows and does not span the item: 28 pixels from the
    // left there is still colour 3, at 40 the line colour 4.
    const QRect sep = m.rectOf(m.separator);
    EXPECT_EQ(img.pixelColor(sep.left() + 40, sep.top() + 1), PopupMenuStyle::color(4));
    EXPECT_EQ(img.pixelColor(sep.left() + 28, sep.top() + 1), PopupMenuStyle::color(3));
    EXPECT_EQ(img.pixelColor(sep.left() + 10, sep.top() + 1), PopupMenuStyle::color(2));
    // The header text is bold "Close" without its hyphen: ink starts 6 pixels in.
    int firstInk = -1;
    // Scans columns from the left and stops at the first dark pixel. The rows at the top and
    // bottom edges are skipped so that the header's lines cannot pass for text. With no ink at all
    // firstInk stays -1 and the lower bound below fails.
    for (int px = first.left(); px < first.left() + 40 && firstInk < 0; ++px)
        for (int py = first.top() + 2; py < first.bottom() - 2; ++py)
            if (qGray(img.pixel(px, py)) < 100) {
                firstInk = px;
                break;
            }
    EXPECT_GE(firstInk, first.left() + 6);
    EXPECT_LE(firstInk, first.left() + 8);
}

TEST_F(PopupMenuStyleTest, ShortcutTextEndsSixPixelsLeftOfTheRightEdge)
{
    WindowMenu m;
    const QImage img = m.menu->grab().toImage();
    const QRect r = m.rectOf(m.open);
    int lastInk = -1;
    for (int px = r.left() + 40; px <= r.right(); ++px)
        for (int py = r.top(); py <= r.bottom(); ++py)
            if (qGray(img.pixel(px, py)) < 128)
                lastInk = std::max(lastInk, px);
    // QRect::right() is the last column inside, hence the + 1. For an item covering columns 0 to
    // 99 textEnd is 94, so the last ink must lie in 91 to 93.
    const int textEnd = r.right() + 1 - 6; // exclusive
    EXPECT_LE(lastInk, textEnd - 1);
    EXPECT_GE(lastInk, textEnd - 3);
    // The menu is as wide as caption + 7 + shortcut + 24 (or 56 without a shortcut), whichever item is wider.
    const QFontMetrics fm = m.menu->fontMetrics();
    const int shortcut = fm.horizontalAdvance(m.open->shortcut().toString(QKeySequence::NativeText));
    // An item is as wide as the widest one in the menu. "antenna.dat" stands for the captions
    // without a shortcut, so a longer one added to WindowMenu has to replace it here.
    EXPECT_EQ(r.width(), std::max(fm.horizontalAdvance("Open") + 7 + shortcut + 24,
                                  fm.horizontalAdvance("antenna.dat") + 7 + 56));
}

TEST_F(PopupMenuStyleTest, CheckedRadioItemShowsTheDotOnTheCheckBoxFill)
{
    WindowMenu m;
    const QImage img = m.menu->grab().toImage();
    const QRect on = m.rectOf(m.radio);
    const QRect off = m.rectOf(m.radioDisabled);
    // The box is the 24 x 24 square shrunk by 3: fill inside, frame around with the corners left out.
    EXPECT_EQ(img.pixelColor(on.left() + 4, on.top() + 5), PopupMenuStyle::color(22));
    // Shrinking 24 by 3 on each side leaves columns and rows 3 to 20: column 3 is the left frame
    // line and (3, 3) its open corner.
    EXPECT_EQ(img.pixelColor(on.left() + 3, on.top() + 10), PopupMenuStyle::color(21));
    EXPECT_NE(img.pixelColor(on.left() + 3, on.top() + 3), PopupMenuStyle::color(21));
    EXPECT_LT(qGray(img.pixel(on.left() + 12, on.top() + 12)), 40); // the dot
    // Disabled and unchecked here: no box, no dot.
    EXPECT_EQ(img.pixelColor(off.left() + 12, off.top() + 12), PopupMenuStyle::color(2));

    // Code can check a disabled action, and the exclusive group then unchecks `radio`. The
    // disabled dot must come out between 100 and 200, where the enabled one is below 40.
    m.radioDisabled->setChecked(true);
    const QImage img2 = m.menu->grab().toImage();
    const QColor dot = img2.pixelColor(off.left() + 12, off.top() + 12);
    EXPECT_GT(qGray(dot.rgb()), 100); // the disabled dot is grey
    EXPECT_LT(qGray(dot.rgb()), 200);
}

TEST_F(PopupMenuStyleTest, HotItemHasTheFrameAndGradient)
{
    WindowMenu m;
    m.menu->setActiveAction(m.plain);
    const QImage img = m.menu->grab().toImage();
    const QRect r = m.rectOf(m.plain);
    // The corner pixel is left out of the frame. Inwards from the top and bottom edges come the
    // frame line (11 and 12), an inner line (14 and 15) and, from the third row on, the gradient
    // from colour 17 to 20.
    EXPECT_EQ(img.pixelColor(r.topLeft()), PopupMenuStyle::color(3));
    EXPECT_EQ(img.pixelColor(r.left() + 5, r.top()), PopupMenuStyle::color(11));
    EXPECT_EQ(img.pixelColor(r.left() + 5, r.bottom()), PopupMenuStyle::color(12));
    EXPECT_EQ(img.pixelColor(r.left() + 5, r.top() + 1), PopupMenuStyle::color(14));
    EXPECT_EQ(img.pixelColor(r.left() + 5, r.bottom() - 1), PopupMenuStyle::color(15));
    EXPECT_EQ(img.pixelColor(r.left() + 5, r.top() + 2), PopupMenuStyle::color(17));
    EXPECT_EQ(img.pixelColor(r.left() + 5, r.bottom() - 2), PopupMenuStyle::color(20));
}

TEST_F(PopupMenuStyleTest, SwitchedOffMenusLookAsTheApplicationDrawsThem)
{
    setPopupStyle(false, true);
    QMenu menu;
    menu.addAction("-Close");
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    EXPECT_NE(menu.style(), TrPopupList::instance()->style());
    const QRect r = menu.actionGeometry(menu.actions().first());
    // With the style on, this spot of a header shows colour 0, so another colour means the caption
    // was not drawn as a header.
    EXPECT_NE(menu.grab().toImage().pixelColor(r.right() - 3, r.top() + 5), PopupMenuStyle::color(0));
}
