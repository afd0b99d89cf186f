// The active chart window changes only by the user's choice: focus handed back from the ribbon, dialogs,
// menus, the marker table window and the tab strip stays with it, and closing a window activates the one
// that was active before it. Every step runs with real focus changes and checks the area's active child.
#include "chart/TfPeloMarker2.h"
#include "chart/TfPelochildFrm.h"
#include "chart/TfPelotitlefrm.h"
#include "controls/TrFloatSpinEdit.h"
#include "controls/TrNeoGrid.h"
#include "controls/TrNeoTabControl.h"
#include "controls/TrRibbon.h"
#include "controls/TrRibbonControl.h"
#include "controls/TrRibbonPage.h"
#include "shell/ActionTable.h"
#include "shell/KeyInput.h"
#include "shell/MainCommands.h"
#include "shell/ShellPaths.h"
#include "shell/TfPeloViewerMainFrm.h"
#include "shell/WindowSystemInput.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>

using namespace lumo;

namespace {

// Handling one round of events can queue another, such as a focus change that follows an
// activation, so three rounds run before a test looks at the result.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void click(QWidget *w, QPoint p)
{
    test::windowSystemClick(w, p);
}

void clickCenter(QWidget *w)
{
    click(w, w->rect().center());
}

// Whatever popup menu is open closes, as a press of Escape would.
void closePopupSoon()
{
    // The zero timer fires only when an event loop runs again. Callers therefore queue it before
    // they open the popup, and a menu that runs its own loop is closed from inside that loop. If
    // no popup is open by then, the shot is spent without effect.
    QTimer::singleShot(0, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
}

// Each test starts with three chart windows tiled in the main window. The helpers that drive the
// window end with settle(), so a test can read the active child straight after calling one.
struct ActiveWindowFixture : ::testing::Test {
    // Declared before the window, and so destroyed after it: the folder outlives the window that
    // has files from it open.
    QTemporaryDir home;
    std::unique_ptr<TfPeloViewerMainFrm> window;
    // Numbers the copies w0.dat, w1.dat and so on. It does not go back when a window closes,
    // because QFile::copy refuses to overwrite a file that exists.
    int opened = 0;

    void SetUp() override
    {
        window = std::make_unique<TfPeloViewerMainFrm>(ShellPaths::inFolder(home.path()));
        // An error reported at any step fails the running test without stopping it.
        window->setErrorReporter(
            [](const lumo::ErrorMessage &message) { ADD_FAILURE() << message.text.toStdString(); });
        // The runner answers at once with no path, so a step that asks where to save does not wait
        // for a user.
        window->commands()->setSaveDialogRunner([](const SaveRequest &) { return std::nullopt; });
        window->show();
        // focusWidget() and hasFocus() depend on the application's active window, so it is set
        // here and not left to the window system.
        QApplication::setActiveWindow(window.get());
        settle();
        for (int i = 0; i < 3; ++i)
            openOne();
        // Tiling leaves a part of every chart uncovered to click on, and gives each window a place
        // of its own that can be compared later.
        window->mnuCloseAll2Click(2); // tiled side by side
        settle();
    }
    void TearDown() override
    {
        // The cast gives null when there is no table, and then there is nothing to hide.
        if (auto *table = dynamic_cast<QWidget *>(window->markerTable()))
            table->hide();
    }

    // Opens a fresh copy of the sample and returns the sub window that is active afterwards, which
    // is the new one because opening a file activates its window.
    QMdiSubWindow *openOne()
    {
        const QString path = home.filePath(QStringLiteral("w%1.dat").arg(opened++));
        QFile::copy(test::sourcePath(QStringLiteral("samples/feeder-dtf.dat")), path);
        // QFile::copy carries the permissions over, so a read-only sample would otherwise give a
        // read-only copy.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        window->openFiles({path});
        settle();
        return area()->activeSubWindow();
    }

    QMdiArea *area() const { return window->mdiArea(); }
    // The default order is that of creation, so sub(0) is the oldest window still open. Indexes
    // shift on a close: once sub(1) of three is gone, the former sub(2) answers to sub(1).
    QList<QMdiSubWindow *> subs() const { return area()->subWindowList(); }
    QMdiSubWindow *sub(int i) const { return subs().at(i); }
    QMdiSubWindow *active() const { return area()->activeSubWindow(); }
    const MainRibbon &r() const { return window->ribbonControls(); }
    QAction *action(const char16_t *name) const { return window->actions()->action(name); }

    void activate(QMdiSubWindow *sub)
    {
        area()->setActiveSubWindow(sub);
        settle();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        test::pressKey(window.get(), key, mods);
        settle();
    }
    void clickRibbonTab(int index)
    {
        const std::vector<QRect> &tabs = window->ribbon()->tabRow().tabs;
        // A failed ASSERT leaves only this helper, and the test goes on. The cast turns a negative
        // index into a huge one, so that is caught here as well.
        ASSERT_LT(std::size_t(index), tabs.size());
        click(window->ribbon(), tabs[std::size_t(index)].center());
        settle();
    }
    // A modal chart dialog answered at once; the window system then hands the activation back.
    void answerTitleDialog(bool ok)
    {
        // Queued before the click, because the click does not come back until the dialog closes.
        // The dialog's own event loop runs the shot; queued after the click, it would come too
        // late to answer.
        QTimer::singleShot(0, [ok] {
            TfPelotitlefrm *dialog = TfPelotitlefrm::instance();
            ok ? dialog->accept() : dialog->reject();
        });
        // The Title control is on page 1, and a control on a hidden page cannot be clicked.
        window->ribbon()->setTabIndex(1);
        clickCenter(r().rcTitle);
        QApplication::setActiveWindow(window.get());
        settle();
    }
    void openSaveMenu()
    {
        window->ribbon()->setTabIndex(0);
        closePopupSoon();
        TrRibbonControl *save = r().rcSave;
        // The click goes to the caption part of the button, not to its centre as clickCenter()
        // would. The close is already queued by then.
        click(save, save->areas().caption.center());
        QApplication::setActiveWindow(window.get()); // as the window system does when a popup closes
        settle();
    }
    TfPeloMarker2 *markerTable() const { return dynamic_cast<TfPeloMarker2 *>(window->markerTable()); }
    // The table has to exist by now, so callers press Ctrl+M first. Column and row are grid cells,
    // and the click lands in the middle of the cell.
    void clickMarkerTable(int col, int row)
    {
        TrNeoGrid *grid = markerTable()->ngMarker;
        click(grid, grid->cellRect(col, row).center());
        settle();
        // A click into the tool window never keeps the activation.
        QApplication::setActiveWindow(window.get());
        settle();
    }
    void clickWindowTab(QMdiSubWindow *sub)
    {
        TrNeoTabControl *tabs = window->windowTabs();
        // The tabs are laid out first so that the rectangles used below match the windows that are
        // open now.
        tabs->layoutTabs();
        for (int i = 0; i < tabs->Tabs()->Count(); ++i) {
            // A tab carries its sub window as data, so it is found by pointer and not by caption
            // or position. Without a match nothing is clicked.
            if (tabs->Tabs()->Items(i)->Data() == sub)
                click(tabs, tabs->Tabs()->Items(i)->fRcDisplay.center());
        }
        settle();
    }
    void resizeSmallAndBack()
    {
        // The exact old size is put back, so that the tiled places can be compared with those
        // recorded before.
        const QSize size = window->size();
        window->resize(160, 120);
        settle();
        window->resize(size);
        settle();
    }
};

// All cases run in one main window, one after the other, so what a case leaves behind, such as an
// open marker table, is still there for the next. The loop resets just the active window and the
// ribbon page.
TEST_F(ActiveWindowFixture, FocusHandedBackStaysWithTheActiveWindow)
{
    const struct {
        const char *what;
        std::function<void(ActiveWindowFixture &)> run;
    } cases[] = {
        {"Home radio, then the Marker tab",
         [](ActiveWindowFixture &f) {
             // The click is on a control of the Home page, and the tab change then hides that
             // page, so a focus left there has to move elsewhere.
             clickCenter(f.r().rcRL);
             f.clickRibbonTab(2);
         }},
        {"Scale edit, then Alt+M",
         [](ActiveWindowFixture &f) {
             // Triggering the action puts the focus into the scale edit, which Alt+M then hides
             // together with its page.
             f.action(u"acHomeScale")->trigger();
             f.press(Qt::Key_M, Qt::AltModifier);
         }},
        {"Alt+S, then Alt+M",
         [](ActiveWindowFixture &f) {
             f.clickRibbonTab(1);
             clickCenter(f.r().rcLimit);
             f.press(Qt::Key_S, Qt::AltModifier);
             f.press(Qt::Key_M, Qt::AltModifier);
         }},
        {"Title, then OK", [](ActiveWindowFixture &f) { f.answerTitleDialog(true); }},
        {"Title from a focused edit, then Cancel",
         [](ActiveWindowFixture &f) {
             // The dialog opens while an edit has the focus, so there is an earlier focus to hand
             // back when it is cancelled.
             f.action(u"acHomeRefLevel")->trigger();
             f.answerTitleDialog(false);
             f.press(Qt::Key_S, Qt::AltModifier);
         }},
        {"the Save menu", [](ActiveWindowFixture &f) { f.openSaveMenu(); }},
        {"the marker table window",
         [](ActiveWindowFixture &f) {
             f.press(Qt::Key_M, Qt::ControlModifier);
             f.clickMarkerTable(TfPeloMarker2::colNormal, 2);
             f.clickRibbonTab(1);
         }},
        {"Tab through the ribbon",
         [](ActiveWindowFixture &f) {
             clickCenter(f.r().rcVSWR);
             // Forty presses give the focus many chances to wander from the ribbon into a chart
             // window. The check comes after the last of them.
             for (int i = 0; i < 40; ++i)
                 f.press(Qt::Key_Tab);
         }},
        {"a ribbon control, then a very small window and back",
         [](ActiveWindowFixture &f) {
             clickCenter(f.r().rcInformation);
             f.resizeSmallAndBack();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The middle window is neither the oldest nor the newest, so falling back to the first or
        // the last one shows up as a failure.
        QMdiSubWindow *chosen = sub(1);
        activate(chosen);
        window->ribbon()->setTabIndex(1);
        settle();
        // Taken after the events have settled and in creation order, so the two lists can be
        // compared entry by entry.
        const QList<QRect> placed = [this] {
            QList<QRect> rects;
            for (QMdiSubWindow *s : subs())
                rects << s->geometry();
            return rects;
        }();
        c.run(*this);
        EXPECT_EQ(active(), chosen);
        // The shell keeps its own answer to which chart is active, and commands act on that one,
        // so it must agree with the area.
        EXPECT_EQ(window->commands()->activeChart(), chosen->widget());
        QList<QRect> now;
        for (QMdiSubWindow *s : subs())
            now << s->geometry();
        EXPECT_EQ(now, placed) << "the windows keep their places";
        const QWidget *focus = QApplication::focusWidget();
        // Passes when nothing has the focus, when it is in another top-level window such as the
        // marker table, when it is outside the area, for example on the ribbon, or when it is in
        // the chosen window. It fails when the focus is inside the area but not in that window.
        EXPECT_TRUE(!focus || focus->window() != window.get() || !area()->isAncestorOf(focus) ||
                    focus == chosen || chosen->isAncestorOf(focus))
            << "no other chart window holds the keyboard";
    }
}

// Stricter than the cases above: here the focus may not vanish or stay on the ribbon, it has to
// arrive in the active window.
TEST_F(ActiveWindowFixture, FocusLeftWithoutAPlaceGoesToTheActiveWindow)
{
    activate(sub(1));
    action(u"acHomeScale")->trigger();
    settle();
    // Without the focus in the edit, hiding the page would take nothing away and the test would
    // prove nothing.
    ASSERT_TRUE(r().seScale->hasFocus());
    press(Qt::Key_M, Qt::AltModifier); // the Home page hides with the edit
    const QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == sub(1) || sub(1)->isAncestorOf(focus));
}

// The two activations make the history second, first, third. Closing second must lead to first,
// although third is its neighbour in creation order too, and closing first then leads to third.
TEST_F(ActiveWindowFixture, ClosingActivatesTheWindowActiveBeforeIt)
{
    QMdiSubWindow *first = sub(0);
    QMdiSubWindow *second = sub(1);
    QMdiSubWindow *third = sub(2);
    activate(first);
    activate(second);
    // The close starts from a maximised window, so the next one is also found in that state.
    second->showMaximized();
    settle();
    // Through the window menu.
    closePopupSoon();
    // popup() returns at once, unlike exec(), so the items can be looked up while the menu is
    // open. The close queued above waits until events run again.
    window->windowMenu()->popup(QPoint());
    window->mnuWindowsPopupPopup();
    QAction *close = nullptr;
    for (QAction *item : window->windowMenu()->actions()) {
        // The object name identifies the item whatever its caption says.
        if (item->objectName() == QLatin1String("mnuClose"))
            close = item;
    }
    ASSERT_NE(close, nullptr);
    close->trigger();
    settle();
    ASSERT_EQ(subs().size(), 2);
    EXPECT_EQ(active(), first);
    // Ctrl+F4 closes that one; the one active before it is next.
    press(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_EQ(subs().size(), 1);
    EXPECT_EQ(active(), third);
}

TEST_F(ActiveWindowFixture, TheUsersChoiceChangesTheActiveWindow)
{
    // Starting at the third window makes each choice a real change: 2 to 0 by the tab, 0 to 1 by
    // the menu, 1 to 2 by the click.
    activate(sub(2));
    clickWindowTab(sub(0));
    EXPECT_EQ(active(), sub(0)) << "a tab of the window list";
    window->mnuWindowsPopupPopup();
    window->windowItemClick(1);
    settle();
    EXPECT_EQ(active(), sub(1)) << "the window menu";
    QWidget *chart = sub(2)->widget();
    // The point is half way across and 4 pixels above the bottom edge, for example y 296 in a
    // chart 300 high.
    click(chart, QPoint(chart->width() / 2, chart->height() - 4));
    settle();
    EXPECT_EQ(active(), sub(2)) << "a click into the chart window";
}

// A long random run of ribbon, menu, dialog and keyboard actions. A model keeps the activation history:
// only opening, closing and choosing a window may change the active one. The seed is printed on failure;
// LUMO_TEST_SEED repeats a run.
struct RandomRun {
    ActiveWindowFixture &f;
    // The one source of chance for the run: the same seed gives the same steps with the same
    // standard library, as the distribution's algorithm is left to the implementation.
    std::mt19937 rng;
    // The first entry is the window that must be active after each step. Closed windows are taken
    // out, and the pointers are compared but not followed.
    QList<QMdiSubWindow *> history; // most recently active first

    // Both bounds are inclusive, so pick(4) gives 0 to 3. n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    // Removing before prepending keeps one entry for each window: A, B, C becomes C, A, B when C
    // is chosen.
    void chose(QMdiSubWindow *sub)
    {
        history.removeAll(sub);
        history.prepend(sub);
    }
    // May return the window that is already active; the model then stays as it was.
    QMdiSubWindow *anyWindow() { return f.subs().at(pick(int(f.subs().size()))); }

    // One action; answers what it does.
    const char *step()
    {
        // Values 0 to 14 have a case of their own and 15 falls to the default, so each kind of
        // action is equally likely.
        switch (pick(16)) {
        case 0:
            f.clickRibbonTab(pick(4));
            return "ribbon tab";
        case 1: {
            const Qt::Key keys[] = {Qt::Key_F, Qt::Key_H, Qt::Key_M, Qt::Key_S};
            f.press(keys[pick(4)], Qt::AltModifier);
            return "Alt+F/H/M/S";
        }
        case 2: {
            f.window->ribbon()->setTabIndex(1);
            TrRibbonControl *controls[] = {f.r().rcRL, f.r().rcVSWR, f.r().rcLimit, f.r().rcInformation,
                                           f.r().rcMarkerTable};
            clickCenter(controls[pick(5)]);
            settle();
            return "Home control";
        }
        case 3: {
            const char16_t *edits[] = {u"acHomeRefLevel", u"acHomeScale", u"acHomeStartDist",
                                       u"acHomeLimitVal"};
            f.action(edits[pick(4)])->trigger();
            settle();
            return "Home edit";
        }
        case 4:
            f.answerTitleDialog(pick(2) == 0);
            return "Title dialog";
        case 5: {
            const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_N, Qt::Key_P, Qt::Key_D};
            f.press(keys[pick(6)], Qt::AltModifier);
            return "marker key";
        }
        case 6:
            f.openSaveMenu();
            return "Save menu";
        case 7:
            // One time in three the table is hidden, otherwise it is used. The column is one of
            // three starting at colNormal, and the row runs from 1 to 15.
            if (pick(3) == 0) {
                if (auto *table = dynamic_cast<QWidget *>(f.window->markerTable()))
                    table->hide();
                return "marker table closed";
            }
            f.press(Qt::Key_M, Qt::ControlModifier);
            f.clickMarkerTable(TfPeloMarker2::colNormal + pick(3), 1 + pick(15));
            return "marker table";
        case 8:
            f.press(pick(2) ? Qt::Key_Tab : Qt::Key_Backtab);
            return "Tab";
        case 9:
            // Resizes one time in eight, about once in 128 steps overall; otherwise the step does
            // nothing.
            if (pick(8) == 0)
                f.resizeSmallAndBack();
            return "small and back";
        case 10:
            // Only 0 to 2 may be passed: 3 closes the active window, as the close step below does,
            // and the model would not know of it.
            f.window->mnuCloseAll2Click(pick(3));
            settle();
            return "arrange";
        case 11: {
            QMdiSubWindow *sub = f.active();
            sub->isMaximized() ? sub->showNormal() : sub->showMaximized();
            settle();
            return "maximise or restore";
        }
        case 12: {
            QMdiSubWindow *sub = anyWindow();
            f.clickWindowTab(sub);
            chose(sub);
            return "window tab";
        }
        case 13: {
            QMdiSubWindow *sub = anyWindow();
            QWidget *chart = sub->widget();
            // The visible region leaves out what other windows cover, so the centre of its first
            // rectangle belongs to this chart and no other window takes the click.
            const QRegion uncovered = chart->visibleRegion();
            // Returning before chose() tells the model that nothing was clicked and the active
            // window must stay.
            if (f.active()->isMaximized() || uncovered.isEmpty())
                return "no click into a covered window";
            click(chart, uncovered.begin()->center());
            settle();
            chose(sub);
            return "click into a chart window";
        }
        case 14:
            // At least two windows stay open, so anyWindow() and active() have something to return
            // and a close has a successor.
            if (f.subs().size() <= 2)
                return "no close";
            // Must come before the close, since active() names another window afterwards. The next
            // entry of the history is then the one expected.
            history.removeAll(f.active());
            if (pick(2))
                f.press(Qt::Key_F4, Qt::ControlModifier);
            else
                f.window->mnuCloseAll2Click(3);
            settle();
            return "close";
        default:
            // Caps the run at six open windows.
            if (f.subs().size() >= 6)
                return "no open";
            chose(f.openOne());
            return "open";
        }
    }
};

TEST_F(ActiveWindowFixture, RandomActionsChangeTheActiveWindowOnlyWhenMeantTo)
{
    // Text that is not a number gives seed 0. Without the variable the seed is fixed, so ordinary
    // runs repeat the same steps.
    const char *given = std::getenv("LUMO_TEST_SEED");
    const unsigned seed = given ? unsigned(std::strtoul(given, nullptr, 10)) : 20261215u;
    RandomRun run{*this, std::mt19937(seed), {}};
    // This order ends with the window activated last. Prepending each one turns it round: A, B, C
    // with C active becomes C, B, A.
    for (QMdiSubWindow *sub : area()->subWindowList(QMdiArea::ActivationHistoryOrder))
        run.chose(sub);
    for (int i = 0; i < 1000; ++i) {
        const char *what = run.step();
        // value(0) gives null for an empty history where at(0) would be out of range.
        if (active() != run.history.value(0)) {
            ADD_FAILURE() << "step " << i << " (" << what << ") changed the active window; rerun with "
                          << "LUMO_TEST_SEED=" << seed;
            // After the first difference the model no longer matches the windows, so further steps
            // would only report the same failure again.
            return;
        }
    }
}

} // namespace
