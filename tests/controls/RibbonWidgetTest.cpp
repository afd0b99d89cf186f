// The ribbon as a whole: groups laid out inside pages, the tab row (shrinking, selection, hot tracking),
// collapse with the page panel, page scrolling, window buttons of a maximised MDI child, page removal, the
// file menu tab and the drop-down form.
#include "RibbonTestSupport.h"

#include "controls/ControlColor.h"
#include "controls/TDropDownForm.h"
#include "controls/TrRibbon.h"
#include "controls/TrRibbonControl.h"
#include "controls/TrRibbonFileMenu.h"
#include "controls/TrRibbonGroup.h"
#include "controls/TrRibbonGroupScrollButton.h"
#include "controls/TrRibbonPage.h"
#include "controls/TrRibbonThemeManager.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace lumo::test;

namespace {

// The page indices follow this order, so page(0) is "File" and page(3) is "Setting".
const char *const kCaptions[] = {"File", "Home", "Marker", "Setting"};

// Each test calls build first, as the raw pointers are null until then. The window owns the
// widgets through Qt parenting, so these pointers must not outlive it. Only one of below and mdi
// is set, depending on withMdi.
class RibbonWidget : public ::testing::Test {
protected:
    // A window with the main window's ribbon (125 high) over a label standing for the rest of the window.
    void build(int width, bool withMdi = false)
    {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        ribbon = new TrRibbon(window.get());
        QFont font = ribbon->font();
        // A size in pixels rather than points keeps the text widths independent of the screen's
        // resolution setting.
        font.setPixelSize(11);
        ribbon->setFont(font);
        ribbon->setRibbonHeight(125);
        for (const char *c : kCaptions)
            ribbon->addPage(QString::fromUtf8(c));
        layout->addWidget(ribbon);
        if (withMdi) {
            mdi = new QMdiArea(window.get());
            layout->addWidget(mdi, 1);
            ribbon->setMdiArea(mdi);
        } else {
            below = new QLabel(QStringLiteral("client"), window.get());
            // A QLabel accepts no focus by default; with this policy it can stand for a client
            // area that takes focus on a click.
            below->setFocusPolicy(Qt::ClickFocus);
            layout->addWidget(below, 1);
        }
        window->resize(width, 400);
        window->show();
        settle();
    }

    // Delivers what is already posted, such as layout requests, without running timers or an event
    // loop. Checks that follow a change without this call expect the ribbon to have reacted at
    // once.
    static void settle() { QCoreApplication::sendPostedEvents(); }

    // The group becomes the parent and so the owner. The height of 26 is one row; a top-down
    // control is stretched by the group's layout, so for it only the width counts.
    TrRibbonControl *addControl(TrRibbonGroup *g, TrRibbonCtrlDirection dir, int width)
    {
        auto *c = new TrRibbonControl(g);
        c->setRcType(dir);
        c->setCaption(QStringLiteral("C"));
        c->resize(width, 26);
        return c;
    }

    std::unique_ptr<QWidget> window;
    TrRibbon *ribbon = nullptr;
    QLabel *below = nullptr;
    QMdiArea *mdi = nullptr;
};

} // namespace

TEST_F(RibbonWidget, GroupsOfTheMainWindowPlaceRowsAndColumns)
{
    build(900);
    TrRibbonPage *home = ribbon->page(0);
    TrRibbonGroup *rows = home->addGroup(QStringLiteral("Rows"));
    TrRibbonControl *r1 = addControl(rows, rcdLeftRight, 120);
    TrRibbonControl *r2 = addControl(rows, rcdLeftRight, 150);
    TrRibbonControl *r3 = addControl(rows, rcdLeftRight, 90);
    TrRibbonGroup *mixed = home->addGroup(QStringLiteral("Mixed"));
    TrRibbonControl *m1 = addControl(mixed, rcdLeftRight, 100);
    TrRibbonControl *m2 = addControl(mixed, rcdLeftRight, 100);
    TrRibbonControl *td = addControl(mixed, rcdTopDown, 60);
    settle();

    // The page gets 125 - 24 = 101 pixels below the tab row, and the group is one less.
    EXPECT_EQ(rows->height(), 100);
    EXPECT_EQ(r1->geometry(), QRect(1, 1, 120, 26));
    EXPECT_EQ(r2->geometry(), QRect(1, 27, 150, 26));
    EXPECT_EQ(r3->geometry(), QRect(1, 53, 90, 26));
    // The column is as wide as its widest visible control, with 1 pixel before it and 2 after it.
    EXPECT_EQ(rows->width(), 1 + 150 + 2);
    // Two rows followed by a top-down control are spread out: the first moves down 8 from its
    // plain place at 1, the second 16 from 27. That gives y = 9 and y = 43, with a gap of 8
    // between them.
    EXPECT_EQ(m1->y(), 1 + 8);
    EXPECT_EQ(m2->y(), 27 + 16);
    // The top-down control starts its own column after the 100 wide rows, at x = 1 + 100, and is
    // 80 high although it was created with 26.
    EXPECT_EQ(td->geometry(), QRect(101, 1, 60, 80));
    // groups side by side in the order they were added
    EXPECT_EQ(rows->x(), 0);
    EXPECT_EQ(mixed->x(), rows->width());

    // while updates are suspended nothing moves; ending the update lays the group out
    mixed->beginUpdate();
    TrRibbonControl *late = addControl(mixed, rcdLeftRight, 70);
    settle();
    // 161 is where the next column starts, 101 + 60. Posted layout requests have been delivered by
    // now, so the control stays away only because of the open update.
    EXPECT_NE(late->geometry().topLeft(), QPoint(161, 1));
    mixed->endUpdate();
    // There is no settle before this check: endUpdate itself must do the layout. A single row is
    // not moved down, so y is 1 here.
    EXPECT_EQ(late->geometry(), QRect(161, 1, 70, 26));
    EXPECT_EQ(mixed->width(), 161 + 70 + 2);
    EXPECT_EQ(mixed->x(), rows->width());

    // hiding a control closes the gap; a line break starts a new column
    r2->hide();
    settle();
    // The two rows left are not spread as in the mixed group; the third control simply takes the
    // second row at 27.
    EXPECT_EQ(r3->y(), 27);
    // The break acts on the control after the one that carries it. The first column is now 120
    // wide, since the hidden 150 wide control no longer counts, so the next one starts at x = 121.
    r1->setLineBreak(true);
    settle();
    EXPECT_EQ(r3->geometry().topLeft(), QPoint(1 + 120, 1));
}

TEST_F(RibbonWidget, TooNarrowTabRowShrinksTabsFromTheLast)
{
    build(900);
    const QFontMetrics fm(ribbon->font());
    std::vector<int> natural;
    int sum = 0;
    for (const char *c : kCaptions) {
        // A tab is its caption's text width plus 24 pixels. Measuring with the ribbon's own font
        // keeps the expectation valid whatever font the platform supplies.
        natural.push_back(fm.horizontalAdvance(QString::fromUtf8(c)) + 24);
        sum += natural.back();
    }
    const int collapse = ribbon->tabRow().collapse.width();
    EXPECT_EQ(collapse, 40);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(ribbon->tabRow().tabs[k].width(), natural[k]);

    // three pixels short: the last three tabs give one each
    window->resize(sum + collapse - 3, 400);
    settle();
    // The widths below mean nothing if the window did not take the requested size, hence an
    // assertion that stops the test.
    ASSERT_EQ(ribbon->width(), sum + collapse - 3);
    EXPECT_EQ(ribbon->tabRow().tabs[0].width(), natural[0]);
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(ribbon->tabRow().tabs[k].width(), natural[k] - 1) << k;
    EXPECT_EQ(ribbon->tabRow().tabs[3].right() + 1, ribbon->tabRow().collapse.left());

    // no room at all: every tab at 0, none negative
    window->resize(30, 400);
    settle();
    for (const QRect &r : ribbon->tabRow().tabs)
        EXPECT_EQ(r.width(), 0);
}

TEST_F(RibbonWidget, TabsSelectAndTrackThePointer)
{
    build(900);
    // The field is set without asking for a repaint; that is enough because the pixel probe
    // renders the widget anew each time.
    ribbon->TabHotColor = lumo::controlColor(10063902);
    int changes = 0;
    QObject::connect(ribbon, &TrRibbon::tabChanged, ribbon, [&changes] { ++changes; });
    EXPECT_TRUE(ribbon->page(0)->isVisible());

    const QRect t2 = ribbon->tabRow().tabs[2];
    click(ribbon, t2.center());
    EXPECT_EQ(ribbon->TabIndex(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(ribbon->page(2)->isVisible());
    EXPECT_FALSE(ribbon->page(0)->isVisible());
    // The click has also left the pointer over this tab, so the selected colour must win over the
    // hot one.
    EXPECT_EQ(pixel(ribbon, t2.topLeft() + QPoint(2, 2)), ribbon->TabDownColor); // selected: pressed colours
    ribbon->setTabIndex(2);
    EXPECT_EQ(changes, 1); // the same index does nothing

    const QRect t1 = ribbon->tabRow().tabs[1];
    moveTo(ribbon, t1.center());
    EXPECT_EQ(ribbon->hotItem(), 1);
    EXPECT_EQ(pixel(ribbon, t1.topLeft() + QPoint(2, 2)), ribbon->TabHotColor);
    EXPECT_EQ(pixel(ribbon, ribbon->tabRow().tabs[3].topLeft() + QPoint(2, 2)), ribbon->TabColor);
    // the pointer going down into the page leaves the tab row
    QEnterEvent enter(QPointF(10, 2), QPointF(10, 2), QPointF(ribbon->page(2)->mapToGlobal(QPoint(10, 2))));
    QApplication::sendEvent(ribbon->page(2), &enter);
    EXPECT_EQ(ribbon->hotItem(), lumo::RibbonHitNone);
    EXPECT_EQ(pixel(ribbon, t1.topLeft() + QPoint(2, 2)), ribbon->TabColor);

    // stepping through the tabs wraps round and skips tabs that are not shown
    ribbon->page(0)->setTabVisible(false);
    ribbon->setTabIndex(3);
    // Going on from 3 wraps to 0, which is hidden, so the selection lands on 1. Going back from 1
    // passes 0 again and wraps to 3.
    ribbon->Tabs()->SelectNext();
    EXPECT_EQ(ribbon->TabIndex(), 1);
    ribbon->Tabs()->SelectPrior();
    EXPECT_EQ(ribbon->TabIndex(), 3);
    ribbon->page(0)->setTabVisible(true);

    // an index outside the tabs leaves no active tab and hides every page
    ribbon->setTabIndex(9);
    EXPECT_EQ(ribbon->activeTab(), nullptr);
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(ribbon->page(k)->isVisible()) << k;
}

TEST_F(RibbonWidget, CollapseAndThePagePanel)
{
    build(900);
    ribbon->setTabIndex(1);
    // This rectangle is used again for expanding, which works because collapsing leaves the tab
    // row itself in place.
    const QRect collapse = ribbon->tabRow().collapse;
    click(ribbon, collapse.center());
    settle();
    EXPECT_TRUE(ribbon->TabCollapsed());
    EXPECT_EQ(ribbon->height(), 24);
    EXPECT_FALSE(ribbon->page(1)->isVisible());

    // a tab shows its page on the window below the tab row, at the ribbon's width, with the focus
    click(ribbon, ribbon->tabRow().tabs[2].center());
    QWidget *panel = ribbon->popupPanel();
    // The panel is the page itself, moved to the window for the time being, not a copy. It starts
    // at y = 24 and keeps the page's height of 101.
    ASSERT_EQ(panel, ribbon->page(2));
    EXPECT_EQ(panel->parentWidget(), window.get());
    EXPECT_EQ(panel->geometry(), QRect(0, 24, ribbon->width(), 101));
    EXPECT_TRUE(panel->isVisible());
    // Showing a page in the panel does not select its tab, so expanding later brings back page 1.
    EXPECT_EQ(ribbon->TabIndex(), 1);

    // a press elsewhere on the window closes it and gives the page back to the ribbon
    press(below, QPoint(10, 10));
    EXPECT_EQ(ribbon->popupPanel(), nullptr);
    EXPECT_EQ(ribbon->page(2)->parentWidget(), ribbon);
    EXPECT_FALSE(ribbon->page(2)->isVisible());
    // Moving the page to the window and back must not be taken for its removal, which would drop
    // its tab.
    EXPECT_EQ(ribbon->Tabs()->Count(), 4);

    // expanding restores the page height and shows the selected page
    click(ribbon, collapse.center());
    settle();
    EXPECT_FALSE(ribbon->TabCollapsed());
    EXPECT_EQ(ribbon->height(), 125);
    EXPECT_TRUE(ribbon->page(1)->isVisible());

    // a double click on a tab collapses and selects it
    sendMouse(ribbon, QEvent::MouseButtonDblClick, ribbon->tabRow().tabs[3].center());
    EXPECT_TRUE(ribbon->TabCollapsed());
    EXPECT_EQ(ribbon->TabIndex(), 3);
}

TEST_F(RibbonWidget, PageScrollsWhenGroupsDoNotFit)
{
    build(500);
    TrRibbonPage *page = ribbon->page(0);
    std::vector<TrRibbonGroup *> groups;
    for (int g = 0; g < 4; ++g) {
        TrRibbonGroup *group = page->addGroup(QStringLiteral("G%1").arg(g));
        for (int c = 0; c < 3; ++c)
            addControl(group, rcdTopDown, 60);
        groups.push_back(group);
    }
    settle();
    // Each group is 1 + 3 * 60 + 2 = 183 wide, so the four need 732 in a page of 500.
    const int total = 4 * (1 + 180 + 2);
    ASSERT_EQ(page->groupWidth(), total);
    ASSERT_EQ(page->width(), 500);
    EXPECT_FALSE(page->leftScrollButton()->isVisible());
    ASSERT_TRUE(page->rightScrollButton()->isVisible());

    click(page->rightScrollButton(), QPoint(5, 40));
    // The offset is zero or negative. The furthest position is 500 - 732 = -232, which puts the
    // last group's right edge on the page's edge, and one click gets there.
    EXPECT_EQ(page->groupOffset(), 500 - total);
    EXPECT_EQ(groups.back()->geometry().right() + 1, 500);
    EXPECT_TRUE(page->leftScrollButton()->isVisible());
    EXPECT_FALSE(page->rightScrollButton()->isVisible());
    // the buttons draw a black triangle on the page colour
    const QImage img = page->leftScrollButton()->grab().toImage();
    EXPECT_EQ(img.pixelColor(1, 1), page->Color());
    int black = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            black += img.pixelColor(x, y) == QColor(Qt::black);
    // The triangle is made of lines of 7, 5, 3 and 1 pixels, 16 in all. Only pure black is
    // counted, so smoothed edges would change the sum.
    EXPECT_EQ(black, 7 + 5 + 3 + 1);

    // a wider window gives back room at the right
    window->resize(600, 400);
    settle();
    // The limit is now 600 - 732 = -132. The groups move right by 100 instead of leaving an empty
    // strip behind the last one.
    EXPECT_EQ(page->groupOffset(), 600 - total);
    click(page->leftScrollButton(), QPoint(5, 40));
    EXPECT_EQ(page->groupOffset(), 0);
    EXPECT_EQ(groups.front()->x(), 0);
}

TEST_F(RibbonWidget, WindowButtonsOfAMaximisedChild)
{
    build(900, true);
    QMdiSubWindow *child = mdi->addSubWindow(new QLabel(QStringLiteral("chart")));
    child->show();
    mdi->setActiveSubWindow(child);
    settle();
    EXPECT_TRUE(ribbon->tabRow().close.isEmpty());
    child->showMaximized();
    settle();
    ASSERT_FALSE(ribbon->tabRow().close.isEmpty());
    const lumo::TabRowLayout &row = ribbon->tabRow();
    // From the right edge the order is close, restore, minimise, collapse, without gaps. The
    // collapse button gives up its place at the edge while the others are shown.
    EXPECT_EQ(row.close.right() + 1, ribbon->width());
    EXPECT_EQ(row.restore.right() + 1, row.close.left());
    EXPECT_EQ(row.minimize.right() + 1, row.restore.left());
    EXPECT_EQ(row.collapse.right() + 1, row.minimize.left());
    EXPECT_EQ(ribbon->hitTest(row.restore.center()), lumo::RibbonHitRestore);

    click(ribbon, row.restore.center());
    // Nothing is settled after the click: both the child's state and the tab row must have changed
    // when it returns.
    EXPECT_FALSE(child->isMaximized());
    EXPECT_TRUE(ribbon->tabRow().close.isEmpty());
    child->showMaximized();
    settle();
    click(ribbon, ribbon->tabRow().minimize.center());
    EXPECT_TRUE(child->isMinimized());
    child->showMaximized();
    settle();
    click(ribbon, ribbon->tabRow().close.center());
    // QMdiArea creates its subwindows to be deleted on close, so the pointer is not used after
    // this check.
    EXPECT_FALSE(child->isVisible());

    // a child that joins later and is maximised without an activation still gets its buttons
    QMdiSubWindow *other = mdi->addSubWindow(new QLabel(QStringLiteral("chart 2")));
    other->show();
    mdi->setActiveSubWindow(other);
    settle();
    EXPECT_TRUE(ribbon->tabRow().close.isEmpty());
    // The child is already active, so only its change of window state can tell the ribbon to show
    // the buttons.
    other->setWindowState(Qt::WindowMaximized);
    settle();
    EXPECT_FALSE(ribbon->tabRow().close.isEmpty());
    ribbon->setShowMDIButton(false);
    EXPECT_TRUE(ribbon->tabRow().close.isEmpty());
}

TEST_F(RibbonWidget, AMaximisedChildShowsOnlyTheRibbonsButtons)
{
    build(900, true);
    QMdiSubWindow *child = mdi->addSubWindow(new QLabel(QStringLiteral("chart")));
    QMdiSubWindow *plain = mdi->addSubWindow(new QLabel(QStringLiteral("no caption")));
    plain->setWindowFlags(Qt::FramelessWindowHint);
    // Taken before the first maximising, for comparison once the ribbon has hidden and restored
    // the caption several times.
    const Qt::WindowFlags ownFlags = child->windowFlags();
    child->show();
    plain->show();
    mdi->setActiveSubWindow(child);
    settle();
    // The child's own caption band lies above its widget.
    auto captionShown = [&] { return child->widget()->geometry().top() > 0; };
    ASSERT_TRUE(captionShown());

    // The steps build on each other, so their order matters. The child's caption is expected to go
    // only while three things hold together: the child is maximised, the ribbon is visible and its
    // window buttons are on. The steps change these one at a time.
    const struct {
        const char *step;
        std::function<void()> run;
        bool caption;
    } steps[] = {
        {"maximised", [&] { child->showMaximized(); }, false},
        {"restored", [&] { child->showNormal(); }, true},
        {"maximised again", [&] { child->showMaximized(); }, false},
        {"the ribbon hidden", [&] { ribbon->hide(); }, true},
        {"the ribbon shown", [&] { ribbon->show(); }, false},
        {"the ribbon's buttons off", [&] { ribbon->setShowMDIButton(false); }, true},
        {"the ribbon's buttons on", [&] { ribbon->setShowMDIButton(true); }, false},
        {"restored by the ribbon", [&] { click(ribbon, ribbon->tabRow().restore.center()); }, true},
    };
    for (const auto &s : steps) {
        s.run();
        settle();
        EXPECT_EQ(captionShown(), s.caption) << s.step;
        // With a frame the inner widget ends above the child's bottom edge; without one its top
        // offset and height add up to at least the child's full height.
        EXPECT_EQ(child->widget()->height() + child->widget()->geometry().top() < child->height(), s.caption)
            << s.step << ": no frame while maximised under the ribbon's buttons";
    }
    EXPECT_EQ(child->windowFlags(), ownFlags) << "the child's own flags come back";
    EXPECT_TRUE(child->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));

    // A child without a caption of its own stays so.
    mdi->setActiveSubWindow(plain);
    plain->showMaximized();
    settle();
    plain->showNormal();
    settle();
    EXPECT_TRUE(plain->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(RibbonWidget, RemovingAPageSelectsTheSameIndexAgain)
{
    build(900);
    ribbon->setTabIndex(1);
    TrRibbonPage *third = ribbon->page(2);
    // Deleting the page is enough to take it off the ribbon. The third page moves from index 2 to
    // 1, so the unchanged index now shows it.
    delete ribbon->page(1);
    EXPECT_EQ(ribbon->Tabs()->Count(), 3);
    EXPECT_EQ(ribbon->TabIndex(), 1);
    EXPECT_EQ(ribbon->page(1), third);
    EXPECT_TRUE(third->isVisible());
    EXPECT_EQ(ribbon->tabRow().tabs.size(), 3u);

    ribbon->setTabIndex(2);
    // Index 2 was the last one. Two tabs remain, so the selection falls back to 1 instead of
    // pointing past the end.
    delete ribbon->page(2);
    EXPECT_EQ(ribbon->TabIndex(), 1); // the last tab
    EXPECT_TRUE(ribbon->page(1)->isVisible());

    // an invisible tab takes no room in the row
    ribbon->page(0)->setTabVisible(false);
    EXPECT_EQ(ribbon->tabRow().tabs.size(), 1u);
    // The row lists visible tabs only, while the hit test answers with the page index: the first
    // rectangle in the row belongs to page 1.
    EXPECT_EQ(ribbon->hitTest(ribbon->tabRow().tabs[0].center()), 1);
}

TEST_F(RibbonWidget, FileMenuTabClicksThenOpensItsMenu)
{
    build(900);
    TrRibbonFileMenu *fm = ribbon->TabFileMenu();
    fm->setVisible(true);
    // The rectangle is read after the tab is made visible, because the ordinary tabs then start to
    // the right of it.
    const QRect tab = ribbon->tabRow().fileMenu;
    EXPECT_EQ(tab.width(), QFontMetrics(ribbon->font()).horizontalAdvance(QStringLiteral("File")) + 24);
    EXPECT_EQ(ribbon->tabRow().tabs[0].left(), tab.right() + 1);

    std::vector<std::string> log;
    auto *menu = new QMenu(window.get());
    menu->addAction(QStringLiteral("Open"));
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &log] {
        log.push_back("menu");
        // A menu run with exec blocks until it closes. The zero timer fires in the menu's own
        // event loop and closes it, so the click can return.
        QTimer::singleShot(0, menu, &QMenu::close);
    });
    fm->setPopupMenu(menu);
    QObject::connect(fm, &TrRibbonFileMenu::clicked, fm, [&](TrRibbon *sender) {
        EXPECT_EQ(sender, ribbon);
        log.push_back("click");
    });
    moveTo(ribbon, tab.center());
    EXPECT_EQ(pixel(ribbon, tab.topLeft() + QPoint(1, 1)), fm->TabHotColor);
    click(ribbon, tab.center());
    // The signal comes before the menu, so a handler can still prepare the menu's contents.
    EXPECT_EQ(log, (std::vector<std::string>{"click", "menu"}));

    // pressing there and releasing elsewhere does nothing
    log.clear();
    press(ribbon, tab.center());
    // The release lands on the collapse button, which must not fire either: a click counts only if
    // press and release hit the same item.
    release(ribbon, ribbon->tabRow().collapse.center());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(ribbon->TabCollapsed());
}

TEST_F(RibbonWidget, DropDownFormOpensBelowTheControl)
{
    build(900);
    TrRibbonGroup *g = ribbon->page(0)->addGroup(QStringLiteral("G"));
    auto *c = new TrRibbonControl(g);
    c->setRcStyle(rctDropdownControl);
    c->resize(60, 80);
    // Created without a parent; once the form has opened, the form is its parent.
    auto *content = new QWidget;
    content->resize(150, 90);
    c->setDropDownControl(content);
    settle();
    int shows = 0, hides = 0;
    QObject::connect(c, &TrRibbonControl::dropDownControlShow, c, [&shows] { ++shows; });
    QObject::connect(c, &TrRibbonControl::dropDownControlHide, c, [&hides] { ++hides; });

    // The form opens on the press alone, no release is sent. Its size is taken from the content,
    // 150 by 90.
    press(c, c->areas().caption.center());
    TDropDownForm *form = c->dropDownForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(c->DroppedDown());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(form->size(), QSize(150, 90));
    EXPECT_EQ(content->parentWidget(), form);
    // The form covers the control's last pixel row, so its top is 79 below the control's top and
    // not 80.
    EXPECT_EQ(form->geometry().top(), c->mapToGlobal(QPoint(0, c->height() - 1)).y());

    // dragging the bottom-right corner sizes the form and becomes the user's size
    const QPoint corner(form->width() - 3, form->height() - 3);
    press(form, corner);
    // The move event carries no pressed button, so the form has to remember the drag from the
    // press. The top left corner stays put, so the same local point serves for the release, and
    // 150 + 40 by 90 + 30 gives 190 by 120.
    sendMouse(form, QEvent::MouseMove, corner + QPoint(40, 30));
    release(form, corner + QPoint(40, 30));
    EXPECT_EQ(form->size(), QSize(190, 120));
    EXPECT_EQ(content->size(), QSize(190, 120));
    EXPECT_EQ(c->DropDownWidth(), 190);
    EXPECT_EQ(c->DropDownHeight(), 120);

    c->DropDownHide();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(hides, 1);
    EXPECT_GT(form->DeActivateTime(), 0);
}

TEST(RibbonDropDownForm, PlacementAndSizingEdges)
{
    const QRect work(0, 0, 1000, 700);
    struct Case {
        const char *name;
        QRect owner;
        QSize size;
        QPoint expected;
    };
    // Below means on the owner's last row: 50 + 80 - 1 = 129. At the bottom 679 + 100 would pass
    // 700, so the form goes above, to 600 - 100 = 500. At the right 900 + 200 would pass 1000, so
    // x becomes 1000 - 200 = 800.
    const Case cases[] = {
        {"below", QRect(100, 50, 60, 80), QSize(200, 100), QPoint(100, 129)},
        {"above at the bottom", QRect(100, 600, 60, 80), QSize(200, 100), QPoint(100, 500)},
        {"moved left at the right", QRect(900, 50, 60, 80), QSize(200, 100), QPoint(800, 129)},
    };
    for (const Case &k : cases)
        EXPECT_EQ(TDropDownForm::placement(k.owner, k.size, work), k.expected) << k.name;

    TrRibbonControl owner;
    TDropDownForm form(&owner);
    form.resize(200, 100);
    form.SizeMode = rddcrmBoth;
    // The answer is 1 for the right edge, 2 for the bottom edge, 3 for the corner and 0 for none.
    // The corner zone reaches further in than two pixels: (192, 93) is 8 and 7 away from the edges
    // and still counts.
    EXPECT_EQ(form.sizingEdge(QPoint(198, 40)), 1);
    EXPECT_EQ(form.sizingEdge(QPoint(40, 98)), 2);
    EXPECT_EQ(form.sizingEdge(QPoint(192, 93)), 3);
    EXPECT_EQ(form.sizingEdge(QPoint(100, 50)), 0);
    form.SizeMode = rddcrmHeight;
    EXPECT_EQ(form.sizingEdge(QPoint(198, 40)), 0);
    // When only the height may change, the right edge is dead and a point near the corner acts as
    // the bottom edge.
    EXPECT_EQ(form.sizingEdge(QPoint(192, 97)), 2);
    form.SizeMode = rddcrmNone;
    EXPECT_EQ(form.sizingEdge(QPoint(199, 99)), 0);
}

TEST_F(RibbonWidget, TabHeightAndRescaling)
{
    build(900);
    TrRibbonGroup *g = ribbon->page(0)->addGroup(QStringLiteral("G"));
    ribbon->setTabHeight(0); // not positive: the default
    EXPECT_EQ(ribbon->TabHeight(), 24);
    ribbon->setTabHeight(30);
    // A taller tab row makes the ribbon grow to 131 instead of taking the space from the page,
    // which only moves down to y = 30.
    EXPECT_EQ(ribbon->height(), 30 + 101); // the page keeps its height
    EXPECT_EQ(ribbon->page(0)->geometry(), QRect(0, 30, ribbon->width(), 101));
    EXPECT_EQ(ribbon->tabRow().tabs[0].height(), 30);

    // Back to 24 first, so that the factor 3/2 gives 36. The same call reaches the caption height
    // of a group inside a page.
    ribbon->setTabHeight(24);
    ribbon->changeScale(3, 2);
    EXPECT_EQ(ribbon->TabHeight(), 36);
    EXPECT_EQ(g->CaptionHeight(), 27);
}

namespace {
// Counts the theme notifications; deriving from the common base class is enough to be registered.
class ThemeProbe : public TrCustomRibbonControl {
public:
    int themeChanges = 0;
    void changeTheme() override { ++themeChanges; }
};
} // namespace

TEST(RibbonRegistry, ControlsRegisterAndFollowTheThemeManager)
{
    // The registry is shared by the whole process, so the test compares with this starting count
    // instead of assuming zero.
    const std::size_t before = TrCustomRibbonControl::registeredControls().size();
    auto probe = std::make_unique<ThemeProbe>();
    {
        TrRibbon ribbon;
        TrRibbonPage *page = ribbon.addPage(QStringLiteral("Home"));
        auto *control = new TrRibbonControl(page->addGroup(QStringLiteral("G")));
        const auto &list = TrCustomRibbonControl::registeredControls();
        EXPECT_NE(std::find(list.begin(), list.end(), control), list.end());
        // probe, ribbon, page with its two scroll buttons, group and control
        EXPECT_EQ(list.size(), before + 7);
    }
    // The ribbon and its children left the registry when their scope ended; only the probe
    // remains.
    EXPECT_EQ(TrCustomRibbonControl::registeredControls().size(), before + 1);

    TrRibbonThemeManager &theme = TrRibbonThemeManager::instance();
    const QString old = theme.Theme();
    // Appending to the current name makes sure that the new theme differs from it, whatever it is.
    theme.setTheme(old + QStringLiteral("x"));
    EXPECT_EQ(probe->themeChanges, 1);
    theme.setTheme(theme.Theme()); // unchanged: nothing
    EXPECT_EQ(probe->themeChanges, 1);
    theme.setActivate(!theme.Activate());
    EXPECT_EQ(probe->themeChanges, 2);
    // The manager is a single shared instance, so the activation and the theme name are put back
    // for later tests.
    theme.setActivate(!theme.Activate());
    theme.setTheme(old);
    probe.reset();
    EXPECT_EQ(TrCustomRibbonControl::registeredControls().size(), before);
}
