// The window-list binding: tabs follow the children of a multiple-document area; scrolling a child into view.
#include "controls/TabWindowList.h"
#include "controls/PointerInput.h"
#include "controls/TrNeoTabControl.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace lumo::test;

namespace {

// The widget in window is declared first because tabs and area take it as their parent while they
// are initialised. It deletes both when the Frame goes, so the raw pointers are valid only as long
// as the Frame lives.
struct Frame {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TrNeoTabControl *tabs = new TrNeoTabControl(window.get());
    QMdiArea *area = new QMdiArea(window.get());

    Frame()
    {
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(tabs);
        layout->addWidget(area);
        window->resize(1000, 700);
        window->show();
        // Attached while the area has no children yet, so the tabs checked below come from later
        // changes to the children.
        attachWindowList(tabs, area);
    }

    // The area wraps the label in a sub-window and becomes its parent. show() is needed because a
    // child added to an already visible area stays hidden otherwise. The scrolling test calculates
    // with the fixed width of 200.
    QMdiSubWindow *addChild(const QString &title, QPoint pos = QPoint(0, 0))
    {
        QMdiSubWindow *sub = area->addSubWindow(new QLabel(title));
        sub->setWindowTitle(title);
        sub->setGeometry(QRect(pos, QSize(200, 150)));
        sub->show();
        return sub;
    }

    QStringList captions() const
    {
        QStringList list;
        for (int i = 0; i < tabs->Tabs()->Count(); ++i)
            list << tabs->Tabs()->Items(i)->Caption();
        return list;
    }
};

// Several passes let work that one pass queues run in a later one. Call it after changing children
// or clicking and before reading the tabs, which could otherwise still show the earlier state.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST(TabWindowList, TabsFollowChildrenAsTheyOpenHideAndClose)
{
    Frame f;
    int stepCalls = 0;
    setWindowListNewTabStep(f.tabs, [&](TrNeoTabControlItem *item, QMdiSubWindow *child) {
        ++stepCalls;
        item->setTag(int(child->windowTitle().size()));
    });
    QMdiSubWindow *a = f.addChild("a.dat");
    QMdiSubWindow *b = f.addChild("b.dat");
    QMdiSubWindow *c = f.addChild("c.dat");
    settle();
    EXPECT_EQ(f.captions(), (QStringList{"a.dat", "b.dat", "c.dat"}));
    EXPECT_EQ(stepCalls, 3); // once per new tab
    // "c.dat" has five characters, and the step stored that length as the tag.
    EXPECT_EQ(f.tabs->Tabs()->Items(2)->Tag(), 5);
    EXPECT_TRUE(f.tabs->Tabs()->Items(0)->CloseButton());
    EXPECT_EQ(f.tabs->Tabs()->Items(1)->Data(), b);
    EXPECT_EQ(findTabOfForm(f.tabs, c), 2);
    // The sub-window and the widget inside it lead to the same tab; a widget that is no child of
    // the area gives -1.
    EXPECT_EQ(findTabOfForm(f.tabs, c->widget()), 2);
    EXPECT_EQ(findTabOfForm(f.tabs, f.window.get()), -1);

    f.area->setActiveSubWindow(a);
    settle();
    EXPECT_EQ(f.tabs->TabIndex(), 0);

    b->hide();
    settle();
    EXPECT_EQ(f.captions(), (QStringList{"a.dat", "c.dat"}));
    b->show();
    settle();
    // Hiding removed the tab, so showing b again creates a new one at the end: tabs stand in the
    // order they appeared, not in the order of the children.
    EXPECT_EQ(f.captions(), (QStringList{"a.dat", "c.dat", "b.dat"}));

    c->close();
    // Closing only schedules the deletion, so c is still valid here. Deleting it directly makes
    // sure it is gone before the tabs are read, and also drops the scheduled deletion.
    delete c;
    settle();
    EXPECT_EQ(f.captions(), (QStringList{"a.dat", "b.dat"}));

    // Same number of children: only the selection follows; a minimised active child selects nothing.
    f.area->setActiveSubWindow(b);
    settle();
    EXPECT_EQ(f.tabs->TabIndex(), 1);
    a->setWindowTitle("renamed.dat");
    // Two children and two tabs: with false the old caption stays although the title has changed,
    // and only the call with true takes the titles over again.
    syncWindowList(f.tabs, false);
    EXPECT_EQ(f.captions(), (QStringList{"a.dat", "b.dat"}));
    syncWindowList(f.tabs, true);
    EXPECT_EQ(f.captions(), (QStringList{"renamed.dat", "b.dat"}));
    b->showMinimized();
    settle();
    syncWindowList(f.tabs, false);
    EXPECT_EQ(f.tabs->TabIndex(), -1);
}

TEST(TabWindowList, ClickingATabShowsItsChildAndTheCrossClosesIt)
{
    Frame f;
    QMdiSubWindow *a = f.addChild("a.dat");
    QPointer<QMdiSubWindow> b = f.addChild("b.dat"); // closing deletes it
    settle();
    // fRcDisplay is read below, so the tab rectangles have to be laid out first.
    f.tabs->layoutTabs();
    a->showMinimized();
    settle();

    const QPoint onA = f.tabs->Tabs()->Items(0)->fRcDisplay.center();
    mouseClick(f.tabs, onA);
    settle();
    EXPECT_FALSE(a->isMinimized());
    EXPECT_EQ(f.area->currentSubWindow(), a);

    // The order matters: hover over the second tab, paint the strip, and only then read
    // HotCloseRect, which depends on the tab under the pointer.
    mouseMove(f.tabs, f.tabs->Tabs()->Items(1)->fRcDisplay.center());
    f.tabs->grab();
    const QPoint cross = f.tabs->HotCloseRect().center();
    mouseMove(f.tabs, cross);
    mouseClick(f.tabs, cross);
    settle();
    EXPECT_EQ(f.captions(), (QStringList{"a.dat"}));
    // The scheduled deletion may not have run yet when events are processed by hand, so a hidden
    // child is accepted as well as a deleted one. A null pointer also passes the next check, as
    // the list holds no null entry.
    EXPECT_TRUE(b.isNull() || b->isHidden());
    EXPECT_FALSE(f.area->subWindowList().contains(b.data()));
}

TEST(TabWindowList, TheActiveChildsTabIsScrolledIntoView)
{
    Frame f;
    QList<QMdiSubWindow *> children;
    for (int i = 0; i < 32; ++i)
        children << f.addChild(QStringLiteral("w%1.dat").arg(i));
    settle();
    ASSERT_EQ(f.tabs->Tabs()->Count(), 32);
    const TrNeoTabControlDrawingInfo &di = *f.tabs->DrawingInfo();
    const int left = di.MarginLeft();
    const int right = f.tabs->width() - di.MarginRight();
    // Lays the strip out again on each call so that the rectangle reflects the current scrolling.
    // The whole tab must lie between the margins; left plus width is used because QRect::right()
    // is one pixel less. The child must have a tab, as a result of -1 is not caught here.
    auto shown = [&](QMdiSubWindow *child) {
        f.tabs->layoutTabs();
        const QRect tab = f.tabs->Tabs()->Items(findTabOfForm(f.tabs, child))->fRcDisplay;
        return tab.left() >= left && tab.left() + tab.width() <= right;
    };
    ASSERT_FALSE(shown(children[0]) && shown(children[31])) << "32 tabs do not fit";
    // Whatever chooses the window (the area itself, a window command), its tab comes into view; the
    // user's own scrolling of the strip stays until the active window changes again.
    for (int i : {0, 31, 15, 3, 28}) {
        f.area->setActiveSubWindow(children[i]);
        settle();
        // No tab has been removed yet, so the tab index still equals the index in children.
        EXPECT_EQ(f.tabs->TabIndex(), i);
        EXPECT_TRUE(shown(children[i])) << "tab " << i;
    }
    f.tabs->setScrollDx(0); // the user scrolls the strip away from the active tab
    // Child 28 is active after the loop, so hiding child 5 removes a tab without changing the
    // active window.
    children[5]->hide();
    settle();
    EXPECT_EQ(f.tabs->ScrollDx(), 0) << "a change that keeps the active window keeps the user's scrolling";
    // Now the active child itself goes. Which one follows is the area's choice, so the check asks
    // the area instead of naming a child.
    children[28]->close();
    settle();
    EXPECT_TRUE(shown(f.area->currentSubWindow())) << "the one activated after a close";
}

// A child that is partly in view stays put: at 700,500 it still shows 100 x 100 pixels, so the
// step is 0,0. Once it is wholly outside in one direction, the other is corrected too: at -100,700
// the bottom edge is 850, giving dy = 600 - 850 = -250, and the left edge gives dx = 0 - (-100) =
// 100.
TEST(TabWindowList, ScrollStepBringsAChildInByItsNearOrFarEdge)
{
    struct Case {
        QRect child;
        int dx, dy;
    };
    // The visible part is 800 x 600.
    const Case cases[] = {
        {{100, 100, 200, 150}, 0, 0},       // inside
        {{700, 500, 200, 150}, 0, 0},       // overlaps in both directions
        {{-300, 100, 200, 150}, 300, 0},    // wholly left: its left edge to 0
        {{900, 100, 200, 150}, -300, 0},    // wholly right and smaller: its right edge to 800
        {{900, 100, 900, 150}, -900, 0},    // wholly right and larger: its left edge to 0
        {{100, 700, 200, 150}, 0, -250},    // wholly below
        {{900, -400, 200, 150}, -300, 400}, // outside in both directions
        {{-100, 700, 200, 150}, 100, -250}, // left edge sticks out too
    };
    for (const Case &c : cases) {
        const lumo::ScrollStep s = lumo::scrollIntoViewStep(c.child.left(), c.child.top(), c.child.width(),
                                                            c.child.height(), 800, 600);
        EXPECT_EQ(s.dx, c.dx) << c.child.left() << "," << c.child.top();
        EXPECT_EQ(s.dy, c.dy) << c.child.left() << "," << c.child.top();
    }
}

TEST(TabWindowList, ScrollChildIntoViewMovesAllChildrenButNotAMaximisedOne)
{
    Frame f;
    QMdiSubWindow *a = f.addChild("a.dat", QPoint(10, 10));
    QMdiSubWindow *b = f.addChild("b.dat", QPoint(10, 10));
    settle();
    const QSize view = f.area->viewport()->size();
    // Starts 50 pixels beyond the right edge, so b is wholly outside and its right edge is at
    // view.width() + 250.
    b->move(view.width() + 50, 20);
    scrollChildIntoView(b);
    EXPECT_EQ(b->geometry().right() + 1, view.width());
    // The step of -250 applies to every child: a goes from x = 10 to -240, while y stays because b
    // was within the height.
    EXPECT_EQ(a->pos(), QPoint(10 - (50 + 200), 10));

    b->showMaximized();
    const QRect before = b->geometry();
    scrollChildIntoView(b);
    EXPECT_EQ(b->geometry(), before);
}

TEST(TabWindowList, WindowButtonsActOnTheMaximisedChild)
{
    Frame f;
    f.tabs->DrawingInfo()->setMDIButton(true);
    QMdiSubWindow *a = f.addChild("a.dat");
    settle();
    f.area->setActiveSubWindow(a);
    settle();
    EXPECT_FALSE(f.tabs->MDIButtonsShown());
    a->showMaximized();
    settle();
    ASSERT_TRUE(f.tabs->MDIButtonsShown());
    f.tabs->layoutTabs();
    const int w = f.tabs->width();
    EXPECT_EQ(f.tabs->MDIButtonRect(ntcebClose), QRect(w - 32, 0, 32, f.tabs->height()));
    // The buttons are 32 wide and stand from the right edge as minimise, restore, close, which
    // puts their left edges at w - 96, w - 64 and w - 32.
    EXPECT_EQ(f.tabs->MDIButtonRect(ntcebMin), QRect(w - 96, 0, 32, f.tabs->height()));
    EXPECT_EQ(f.tabs->ScrollPageWidth(), w - 16 - 96); // the strip gives way to the buttons

    const QPoint restore = f.tabs->MDIButtonRect(ntcebRestore).center();
    mouseMove(f.tabs, restore);
    EXPECT_EQ(f.tabs->ExtraButton(), ntcebRestore);
    // A point on a button must not hit a tab as well, or one click would both restore the child
    // and choose a tab.
    EXPECT_EQ(f.tabs->tabAtPoint(restore.x()), -1);
    mousePress(f.tabs, restore);
    mouseRelease(f.tabs, restore);
    settle();
    EXPECT_FALSE(a->isMaximized());
    EXPECT_FALSE(f.tabs->MDIButtonsShown());
}
