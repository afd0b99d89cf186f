// The main window's commands on the active chart window, driven through the ribbon, the popup menus and
// the keyboard shortcuts, and the ribbon following the active chart window.
#include "shell/MainCommands.h"

#include "chart/TfPeloMarker2.h"
#include "chart/TfPelochildFrm.h"
#include "controls/TabWindowList.h"
#include "controls/TrFloatSpinEdit.h"
#include "controls/TrNeoGrid.h"
#include "controls/TrNeoTabControl.h"
#include "controls/TrRibbon.h"
#include "controls/TrRibbonControl.h"
#include "controls/TrRibbonPage.h"
#include "measurement/TLVFile.h"
#include "shell/ActionTable.h"
#include "shell/KeyInput.h"
#include "shell/ShellPaths.h"
#include "shell/TfPeloViewerMainFrm.h"
#include "shell/VerdictStatus.h"
#include "support/TestSupport.h"
#include "support/TestTranslation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

using namespace lumo;

namespace {

// Handling one event can post further ones, so a single pass may leave follow-up work undone. This
// is a fixed number of passes and not a wait for a condition: a timer that is not yet due stays
// pending.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The point p is in the widget's own coordinates. sendEvent delivers directly, so the handlers for
// press and release have run when this returns; work they posted still needs settle. If a handler
// opens something modal, this call does not return until that has closed.
void click(QWidget *w, QPoint p)
{
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The release names the left button as its cause but reports no button as held, which is the
    // state after a real release.
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// A key typed into a widget, whichever widget has the focus.
void typeInto(QWidget *w, Qt::Key key, const QString &text)
{
    // Sent straight to w, whereas press goes through test::pressKey, which offers the key to the
    // shortcuts first and then prefers the focus widget. The text argument is what an edit
    // inserts, so Key_unknown is enough for a typed character.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// A click on a ribbon control's image area (the click action), or its caption area (the drop-down).
void clickImage(TrRibbonControl *c)
{
    click(c, c->areas().image.center());
}

// A main window in a private folder with its dialogs replaced, so that commands run without a
// user. The members home and errors are declared before window and are therefore destroyed after
// it: the folder and the list the error reporter writes to outlast the window.
struct CommandsFixture : ::testing::Test {
    QTemporaryDir home;
    // Texts of the errors the window reported; a test that expects none checks that this is empty.
    QStringList errors;
    std::unique_ptr<TfPeloViewerMainFrm> window;
    MainCommands *commands = nullptr;
    // The save requests in the order they were made. Tests that look at a particular request clear
    // the list first.
    std::vector<SaveRequest> dialogs;
    // The path the replaced save dialog answers with. No value stands for a cancelled dialog, and
    // that is the state a test starts in.
    std::optional<QString> dialogAnswer;

    void SetUp() override
    {
        window = std::make_unique<TfPeloViewerMainFrm>(ShellPaths::inFolder(home.path()));
        // Collecting the message in place of showing it keeps an unexpected error from stopping
        // the test in a box nobody closes.
        window->setErrorReporter([this](const lumo::ErrorMessage &message) { errors << message.text; });
        commands = window->commands();
        // Stands in for the file dialog: it notes what was proposed and answers at once. It reads
        // dialogAnswer when called, so a test can change the answer between two saves.
        commands->setSaveDialogRunner([this](const SaveRequest &r) {
            dialogs.push_back(r);
            return dialogAnswer;
        });
        window->show();
        // Shortcuts and keyboard focus depend on the active window, so the window is made active
        // before a test presses a key.
        QApplication::setActiveWindow(window.get());
        settle();
    }

    const MainRibbon &r() const { return commands->ribbon(); }

    // Opens a private copy of a sample, since tests change and save it. QFile::copy does not
    // overwrite, so within one test each name should be used for one source. The active chart is
    // returned, which relies on a newly opened file becoming the active window.
    TfPelochildFrm *open(const QString &name, const char *source = "samples/feeder-dtf.dat")
    {
        const QString path = home.filePath(name);
        QFile::copy(test::sourcePath(QLatin1String(source)), path);
        // QFile::copy carries the permissions over, so a copy from a read-only source tree could
        // not be saved without this.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        window->openFiles({path});
        settle();
        TfPelochildFrm *chart = commands->activeChart();
        // ASSERT_NE cannot be used in a function that returns a value. A failure is recorded here,
        // and the callers that use the pointer have to stop on null themselves.
        EXPECT_NE(chart, nullptr);
        return chart;
    }

    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The main window is merely the fallback receiver: when some widget has the focus, the key
        // goes there.
        test::pressKey(window.get(), key, mods);
        settle();
    }

    QAction *action(const char16_t *name) const { return window->actions()->action(name); }

    // Looks the tab up by its chart window and not by position. A chart without a tab gives an
    // empty caption, so a comparison with a file name fails instead of reading through a null
    // pointer.
    QString tabCaption(TfPelochildFrm *chart) const
    {
        const TrNeoTabControlItem *tab =
            window->windowTabs()->Tabs()->Items(findTabOfForm(window->windowTabs(), chart));
        return tab ? tab->Caption() : QString();
    }
};

TEST_F(CommandsFixture, AltNumberSelectsTheMarkerAndThePeakButtonsFollowItsState)
{
    TfPelochildFrm *chart = open("a.dat");
    ASSERT_NE(chart, nullptr);
    for (bool on : {true, false}) {
        chart->lvFile->markers[3].use = on;
        // Clearing the selection makes the second pass prove that the key press selects the
        // marker; otherwise 3 would be left over from the first pass.
        chart->markerCur = -1;
        press(Qt::Key_3, Qt::AltModifier);
        EXPECT_EQ(chart->markerCur, 3);
        // The marker array is indexed by marker number, while the buttons in rcM start at 0: the
        // button of marker n is rcM[n - 1].
        for (int n = 1; n <= 15; ++n)
            EXPECT_EQ(r().rcM[std::size_t(n - 1)]->Checked(), n == 3) << n;
        // The peak commands depend on whether the selected marker is in use, not merely on there
        // being a selected marker.
        for (TrRibbonControl *b : {r().rcMPeak, r().rcMPeakPrev, r().rcMPeakNext})
            EXPECT_EQ(b->isEnabled(), on) << b->objectName().toStdString();
    }
    // Alt+0 is marker 10; its button shows "D10" for a delta marker that is on.
    chart->lvFile->markers[10].use = true;
    // Type 1 is a delta marker and gives the "D" caption; type 0 is a normal one and gives "M".
    chart->lvFile->markers[10].data.markerType = 1;
    press(Qt::Key_0, Qt::AltModifier);
    EXPECT_EQ(chart->markerCur, 10);
    EXPECT_EQ(r().rcM[9]->Caption(), "D10");
    EXPECT_EQ(r().rcM[9]->ImageIndex(), deltaMarkerImage(10));
    // The image helpers take the marker number, so button index 3 is compared with the image for
    // marker 4.
    EXPECT_EQ(r().rcM[3]->ImageIndex(), offMarkerImage(4));
}

TEST_F(CommandsFixture, MarkerDropDownListsTheMarkersInUseWithTheReferenceChecked)
{
    TfPelochildFrm *chart = open("a.dat");
    ASSERT_NE(chart, nullptr);
    TLVDataMarker2Array &m = chart->lvFile->markers;
    // The sample may come with markers of its own; switching them all off leaves exactly those set
    // below for the menu.
    for (int i = 1; i <= 15; ++i)
        m[i].use = false;
    m[2].use = true;
    m[2].data.markerType = 0;
    m[4].use = true;
    m[4].data.markerType = 1;
    // Marker 4 measures against marker 7. The menu opened for marker 4 should therefore tick 7,
    // not 4 itself.
    m[4].data.reference = 7;
    m[7].use = true;
    m[7].data.markerType = 1;

    std::vector<std::tuple<int, bool, QString, bool>> seen; // number, visible, caption, checked
    // Queued before the click because opening the menu can hold the caller until the menu closes.
    // The callback then runs while the menu is open, copies what it shows and closes it. Closing
    // is essential, as otherwise the click might never return.
    QTimer::singleShot(0, [&] {
        for (QAction *item : commands->markerMenu().deltaItems)
            seen.emplace_back(item->data().toInt(), item->isVisible(), item->text(), item->isChecked());
        commands->markerMenu().pmMarker->close();
    });
    TrRibbonControl *m4 = r().rcM[3];
    click(m4, m4->areas().caption.center());
    settle();

    // A click on the caption area selects the marker as well as opening its menu.
    EXPECT_EQ(chart->markerCur, 4);
    // There is an item for every one of the 15 markers; those not in use are hidden, not removed,
    // so an item's index stays tied to its marker number.
    ASSERT_EQ(seen.size(), 15u);
    for (const auto &[n, visible, caption, checked] : seen) {
        EXPECT_EQ(visible, n == 2 || n == 4 || n == 7) << n;
        if (visible) {
            EXPECT_EQ(caption, QStringLiteral("%1%2").arg(n == 2 ? "M" : "D").arg(n));
        }
        EXPECT_EQ(checked, n == 7) << n;
    }
}

TEST_F(CommandsFixture, MarkerButtonsAndTheDropDownShowTheTranslatedCaptions)
{
    // The number is filled in after translation: "M%1" becomes "Marker %1" and then "Marker 2". A
    // caption glued together from a letter and a number would not pick this up.
    const test::TestTranslation translation({{"MarkerCaption", "M%1", QStringLiteral("Marker %1")},
                                             {"MarkerCaption", "D%1", QStringLiteral("Delta %1")}});
    TfPelochildFrm *chart = open("a.dat");
    ASSERT_NE(chart, nullptr);
    TLVDataMarker2Array &m = chart->lvFile->markers;
    for (int i = 1; i <= 15; ++i)
        m[i].use = false;
    m[2].use = true;
    m[2].data.markerType = 0;
    m[4].use = true;
    m[4].data.markerType = 1;
    m[4].data.reference = 2;
    // The markers were changed directly in the file data, which the ribbon does not notice by
    // itself. Selecting a marker makes the buttons read them again, including the button of marker
    // 2, which is not the selected one.
    press(Qt::Key_4, Qt::AltModifier);
    EXPECT_EQ(r().rcM[1]->Caption(), "Marker 2");
    EXPECT_EQ(r().rcM[3]->Caption(), "Delta 4");

    QStringList shown;
    QTimer::singleShot(0, [&] {
        for (QAction *item : commands->markerMenu().deltaItems) {
            if (item->isVisible())
                shown << item->text();
        }
        commands->markerMenu().pmMarker->close();
    });
    TrRibbonControl *m4 = r().rcM[3];
    click(m4, m4->areas().caption.center());
    settle();
    // Normal and delta markers share one list in the order of their numbers, and marker 4 is
    // listed even though the menu was opened for it.
    EXPECT_EQ(shown, (QStringList{"Marker 2", "Delta 4"}));
}

TEST_F(CommandsFixture, MarkerTypeCommandsActOnTheCurrentMarker)
{
    TfPelochildFrm *chart = open("a.dat");
    ASSERT_NE(chart, nullptr);
    // A reference into the chart's own data, so the checks below see what each command wrote.
    TLVDataMarker2 &m5 = chart->lvFile->markers[5];
    // A blank marker has no position yet, which is what makes the first command place it. The
    // index and reference are then set to the marker's own number.
    m5 = TLVDataMarker2{};
    m5.data.markerIndex = 5;
    m5.data.reference = 5;
    press(Qt::Key_5, Qt::AltModifier);

    // "Marker Delta2" from the marker menu's "Delta" submenu.
    commands->markerMenu().deltaItems[1]->trigger();
    settle();
    // Item index 1 belongs to marker 2. Triggering it turns the current marker 5 into a delta
    // marker referring to 2, and switches it on in the same step.
    EXPECT_TRUE(m5.use);
    EXPECT_TRUE(m5.have);
    EXPECT_EQ(m5.data.markerType, 1);
    EXPECT_EQ(m5.data.reference, 2);
    const float placed = m5.data.domainX;
    EXPECT_GT(placed, 0.f) << "a marker without a position gets the middle of the view";
    EXPECT_EQ(r().rcM[4]->Caption(), "D5");

    // The steps build on each other. N makes the marker normal, O switches it off with the type
    // still 0, and D must switch it on again as a delta marker, still referring to marker 2
    // although no reference is chosen anew.
    const struct {
        Qt::Key key;
        bool use;
        int type;
    } steps[] = {{Qt::Key_N, true, 0}, {Qt::Key_O, false, 0}, {Qt::Key_D, true, 1}};
    for (const auto &s : steps) {
        press(s.key, Qt::AltModifier);
        EXPECT_EQ(m5.use, s.use);
        EXPECT_EQ(m5.data.markerType, s.type);
        EXPECT_EQ(m5.data.reference, 2) << "the reference stays";
        EXPECT_FLOAT_EQ(m5.data.domainX, placed) << "the position stays";
        EXPECT_EQ(r().rcMPeak->isEnabled(), s.use);
    }

    // All clear (Alt+C) switches every marker off and keeps their positions.
    press(Qt::Key_C, Qt::AltModifier);
    for (const TLVDataMarker2 &m : chart->lvFile->markers)
        EXPECT_FALSE(m.use);
    EXPECT_FLOAT_EQ(m5.data.domainX, placed);

    // Without a current marker the type commands do nothing.
    chart->markerCur = -1;
    // All markers are off after Alt+C, so if the command acted on some marker regardless, its use
    // flag would show it.
    press(Qt::Key_N, Qt::AltModifier);
    for (const TLVDataMarker2 &m : chart->lvFile->markers)
        EXPECT_FALSE(m.use);
}

TEST_F(CommandsFixture, SwitchingTheTraceKindLoadsItsScaleWithoutWritingBack)
{
    TfPelochildFrm *chart = open("a.dat");
    ASSERT_NE(chart, nullptr);
    TRenderSetting &rs = chart->renderSetting;
    rs.drawType = lvrtVSWR;
    // Each trace kind keeps its own scale. The first three values are the reference level, the
    // value per division and the start distance, as the checks below read them. The two kinds
    // differ in all three, so a value that lands in the wrong scale is noticed.
    rs.scale[lvrtVSWR] = {3, 0.2, 12, 0};
    rs.scale[lvrtRL] = {-5, 4.5, 0, 0};
    // The settings were written behind the ribbon's back; this call makes it load them as it does
    // when a chart window is activated.
    commands->childAct(chart);
    EXPECT_TRUE(r().rcVSWR->Checked());
    EXPECT_DOUBLE_EQ(r().seStartPos->Value(), 12);

    clickImage(r().rcRL);
    EXPECT_TRUE(r().rcRL->Checked());
    EXPECT_FALSE(r().rcVSWR->Checked());
    EXPECT_EQ(rs.drawType, lvrtRL);
    // The header packs two facts into one number: twice dtfType, plus 1 for VSWR. With a dtfType
    // of 1 this gives 2 for return loss and 3 for VSWR.
    EXPECT_EQ(chart->lvFile->header.modeType, 2 * chart->lvFile->dataHeader.dtfType);
    EXPECT_DOUBLE_EQ(r().seScale->Value(), 4.5);
    EXPECT_DOUBLE_EQ(r().seRefLevel->Value(), -5);
    EXPECT_DOUBLE_EQ(r().seStartPos->Value(), 12) << "the start distance edit keeps its value";
    // Loading the edits wrote nothing into either scale.
    EXPECT_DOUBLE_EQ(rs.scale[lvrtRL].perDiv, 4.5);
    // Changing an edit normally applies the edits to the chart. If that happened while they were
    // being loaded, the return loss scale could take the 3 still standing in the reference level
    // edit from the VSWR scale.
    EXPECT_DOUBLE_EQ(rs.scale[lvrtRL].refLevel, -5);
    // The edit shows 12 while this scale holds 0, so an accidental write back would be visible
    // here.
    EXPECT_DOUBLE_EQ(rs.scale[lvrtRL].startDistance, 0);
    EXPECT_DOUBLE_EQ(rs.scale[lvrtVSWR].perDiv, 0.2);

    // The "VSWR" action (tag 7) switches back and records the trace kind in the header.
    action(u"acHomeVSWR")->trigger();
    EXPECT_EQ(rs.drawType, lvrtVSWR);
    EXPECT_EQ(chart->lvFile->header.modeType, 2 * chart->lvFile->dataHeader.dtfType + 1);
    EXPECT_DOUBLE_EQ(r().seScale->Value(), 0.2);
}

TEST_F(CommandsFixture, EditsApplyToTheChartExceptWhileTheScaleIsZero)
{
    TfPelochildFrm *chart = open("a.dat");
    ASSERT_NE(chart, nullptr);
    TRenderSetting &rs = chart->renderSetting;
    // Remembered once, since the edits act on the scale of the trace kind that is drawn.
    const TLVRenderType kind = rs.drawType;

    // Setting the text is enough to apply it; no Enter or loss of focus is needed.
    r().seScale->setText("2.5");
    r().seRefLevel->setText("-7");
    r().seLimit->setText("-15.5");
    EXPECT_DOUBLE_EQ(rs.scale[kind].perDiv, 2.5);
    EXPECT_DOUBLE_EQ(rs.scale[kind].refLevel, -7);
    // The limit belongs to the measurement file's data, not to the render settings that hold the
    // scale.
    EXPECT_FLOAT_EQ(chart->lvFile->dataTrail.limit, -15.5f);

    const bool limitDrawn = rs.limitDraw;
    // A scale of 0 holds back the whole set of ribbon values, not just the scale itself. The
    // reference level and the limit check box changed next stay in the ribbon and do not reach the
    // chart.
    r().seScale->setText("0");
    r().seRefLevel->setText("-20");
    clickImage(r().rcLimit);
    EXPECT_DOUBLE_EQ(rs.scale[kind].perDiv, 2.5);
    EXPECT_DOUBLE_EQ(rs.scale[kind].refLevel, -7);
    EXPECT_EQ(rs.limitDraw, limitDrawn) << "a scale of 0 applies nothing";

    // The first usable scale applies everything that was held back: the reference level of -20 and
    // the toggled limit line arrive together with it.
    r().seScale->setText("1");
    EXPECT_DOUBLE_EQ(rs.scale[kind].refLevel, -20);
    EXPECT_EQ(rs.limitDraw, !limitDrawn);

    // The Home actions toggle the ribbon check boxes and apply them.
    const bool info = rs.legendDraw;
    action(u"acHomeInformation")->trigger();
    EXPECT_EQ(r().rcInformation->Checked(), !info);
    EXPECT_EQ(rs.legendDraw, !info);
    const bool table = rs.markerTableDraw;
    action(u"acHomeMarkerTable")->trigger();
    EXPECT_EQ(rs.markerTableDraw, !table);
}

TEST_F(CommandsFixture, ActivatingAChartCopiesItsStateWithoutWritingIntoEither)
{
    TfPelochildFrm *first = open("a.dat");
    TfPelochildFrm *second = open("b.dat", "samples/antenna-vswr.dat");
    ASSERT_TRUE(first && second);
    // Copies, not references: they have to keep the values from before the switches, to be
    // compared with afterwards.
    const TRenderSetting firstBefore = first->renderSetting;
    const TRenderSetting secondBefore = second->renderSetting;
    const float firstLimit = first->lvFile->dataTrail.limit;

    EXPECT_FALSE(r().rcStartPos->isEnabled()) << "no start distance for a frequency sweep";
    EXPECT_FALSE(r().seStartPos->isEnabled());

    // The chart is a widget inside an MDI sub-window, and the area activates the sub-window, which
    // is the chart's parent.
    window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
    settle();
    EXPECT_EQ(commands->activeChart(), first);
    EXPECT_TRUE(r().rcStartPos->isEnabled());
    // The scale edit does not go below 0.01, so a stored 0 would be shown as 0.01. That makes an
    // unwanted write back harmful: it would change the file's value.
    EXPECT_DOUBLE_EQ(r().seScale->Value(), std::max(0.01, firstBefore.scale[firstBefore.drawType].perDiv));
    EXPECT_FLOAT_EQ(float(r().seLimit->Value()), firstLimit);

    window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(second->parentWidget()));
    settle();
    for (auto [chart, before] : {std::pair{first, firstBefore}, std::pair{second, secondBefore}}) {
        // Both trace kinds are compared, since a value written into the scale that is not drawn
        // would not show in the chart.
        for (int k : {0, 1}) {
            EXPECT_DOUBLE_EQ(chart->renderSetting.scale[k].perDiv, before.scale[k].perDiv);
            EXPECT_DOUBLE_EQ(chart->renderSetting.scale[k].refLevel, before.scale[k].refLevel);
            EXPECT_DOUBLE_EQ(chart->renderSetting.scale[k].startDistance, before.scale[k].startDistance);
        }
        EXPECT_EQ(chart->renderSetting.drawType, before.drawType);
    }
    EXPECT_FLOAT_EQ(first->lvFile->dataTrail.limit, firstLimit);
}

// A sweep without a limit (here read from a Touchstone file) shows a blank limit edit, and no ribbon change
// other than a number put into that edit gives it one: neither the chart, the status bar's verdict nor a
// saved file sees a limit the user never set. A window with a limit keeps the behaviour it always had.
TEST_F(CommandsFixture, ASweepWithoutALimitKeepsNoneUntilANumberIsTyped)
{
    TfPelochildFrm *withLimit = open("a.dat");
    ASSERT_NE(withLimit, nullptr);
    const float storedLimit = withLimit->lvFile->dataTrail.limit;
    // The sample has to bring a limit, or the later comparison between a window with one and a
    // window without one would mean nothing.
    ASSERT_FALSE(std::isnan(storedLimit));
    const QString s1p = home.filePath("feeder.s1p");
    {
        QFile f(s1p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(test::reflectionAt20m(201, 100, 1000));
    }
    window->openFiles({s1p});
    settle();
    TfPelochildFrm *chart = commands->activeChart();
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(chart, withLimit);
    // A missing limit is stored as NaN. NaN compares unequal to everything, itself included, so
    // the checks use isnan and not an equality.
    ASSERT_TRUE(std::isnan(chart->lvFile->dataTrail.limit));
    // A function and not a stored text, so each check reads the verdict as it stands after the
    // latest change.
    auto status = [this] { return window->verdictStatus()->text(); };

    EXPECT_EQ(r().seLimit->text(), QString()) << "no \"nan\", no number that is not there";
    EXPECT_FALSE(r().seLimit->placeholderText().isEmpty()) << "the blank box says why it is blank";

    // Each entry changes something other than the limit, or confirms the blank box without typing
    // a number. Applying the ribbon touches the limit too, so a blank box read as 0 at any of
    // these points would give the sweep a limit of 0.
    const struct {
        const char *what;
        std::function<void()> change;
    } changes[] = {
        {"reference level", [&] { r().seRefLevel->setText("-3"); }},
        {"scale", [&] { r().seScale->setText("2.5"); }},
        {"start distance", [&] { r().seStartPos->setText("1"); }},
        {"limit line shown", [&] { clickImage(r().rcLimit); }},
        {"information panel", [&] { action(u"acHomeInformation")->trigger(); }},
        {"marker table", [&] { action(u"acHomeMarkerTable")->trigger(); }},
        {"trace kind", [&] { clickImage(r().rcRL); }},
        {"Enter in the blank limit edit",
         [&] { typeInto(r().seLimit, Qt::Key_Return, QStringLiteral("\r")); }},
        {"autoscale", [&] { clickImage(r().rcAutoscale); }},
    };
    // With the limit line switched on first, the three edits at the head of the list run with it
    // shown, and the later click on the same control switches it off.
    if (!r().rcLimit->Checked())
        clickImage(r().rcLimit);
    // The changes pile up: each one starts from the state the previous one left, so c.what names
    // the step after which a limit first appeared.
    for (const auto &c : changes) {
        c.change();
        settle();
        EXPECT_TRUE(std::isnan(chart->lvFile->dataTrail.limit)) << c.what;
        EXPECT_EQ(r().seLimit->text(), QString()) << c.what;
        EXPECT_EQ(status(), QString()) << c.what << ": no verdict against a limit nobody set";
    }

    // Saved as ".dat", the sweep still has no limit.
    dialogAnswer = home.filePath("feeder.dat");
    commands->saveMenu().mnuSavefile->trigger();
    // Read back from disk into a fresh object, so the check covers what was written and not what
    // the window holds in memory.
    TLVFile reread;
    ASSERT_TRUE(reread.loadFromFile(QFile::encodeName(*dialogAnswer).toStdString()));
    EXPECT_TRUE(std::isnan(reread.dataTrail.limit));

    // Moving between the windows carries each one's limit, and writes none into the other.
    for (TfPelochildFrm *w : {withLimit, chart}) {
        // The chart is active already, so the loop leaves it for the window with a limit and then
        // comes back. Its blank box is thus replaced by a number and has to become blank again.
        window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(w->parentWidget()));
        settle();
    }
    EXPECT_FLOAT_EQ(withLimit->lvFile->dataTrail.limit, storedLimit);
    EXPECT_TRUE(std::isnan(chart->lvFile->dataTrail.limit));
    EXPECT_EQ(r().seLimit->text(), QString());

    // A number typed into the box is a limit, judged at once.
    for (QChar c : QStringLiteral("-9.5"))
        typeInto(r().seLimit, Qt::Key_unknown, QString(c));
    // Typing passes through "-", "-9" and "-9." before it reaches "-9.5"; the check is on the
    // value after the last character.
    settle();
    EXPECT_FLOAT_EQ(chart->lvFile->dataTrail.limit, -9.5f);
    EXPECT_NE(status(), QString());

    // A window with a limit: clearing the box reads as 0, as it always did.
    window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(withLimit->parentWidget()));
    settle();
    EXPECT_FLOAT_EQ(float(r().seLimit->Value()), storedLimit);
    // Applying another edit also applies the limit box, which here holds a number and must put the
    // same one back.
    r().seRefLevel->setText("-4");
    EXPECT_FLOAT_EQ(withLimit->lvFile->dataTrail.limit, storedLimit);
    r().seLimit->clear();
    // A blank box therefore has two readings: no limit for a sweep that had none, and 0 for one
    // that had a number.
    EXPECT_FLOAT_EQ(withLimit->lvFile->dataTrail.limit, 0.0f);
}

// The ribbon's limit box, reached with its shortcut, holds its number selected: a negative number typed
// then replaces it, and the chart is judged against that number, never against the old one with the new
// digits appended.
TEST_F(CommandsFixture, ANegativeLimitTypedIntoTheRibbonReplacesTheShownOne)
{
    TfPelochildFrm *chart = open("a.dat");
    ASSERT_NE(chart, nullptr);
    r().seLimit->setText("-25");
    ASSERT_FLOAT_EQ(chart->lvFile->dataTrail.limit, -25.0f);
    // A sign, a fraction and a number without a sign follow one another. Were the old text not
    // replaced, "-30" would make "-25-30" and "12" would make "-7.512".
    for (const char *typed : {"-30", "-7.5", "12"}) {
        action(u"acHomeLimitVal")->trigger();
        settle();
        ASSERT_TRUE(r().seLimit->hasFocus());
        ASSERT_EQ(r().seLimit->selectedText(), r().seLimit->text()) << "the shortcut selects the number";
        for (QChar c : QString::fromLatin1(typed))
            typeInto(r().seLimit, Qt::Key_unknown, QString(c));
        typeInto(r().seLimit, Qt::Key_Return, QStringLiteral("\r"));
        settle();
        EXPECT_EQ(r().seLimit->text(), QString::fromLatin1(typed));
        EXPECT_FLOAT_EQ(chart->lvFile->dataTrail.limit, QString::fromLatin1(typed).toFloat()) << typed;
        // Enter leaves it selected: the next number typed replaces it as well.
        EXPECT_EQ(r().seLimit->selectedText(), r().seLimit->text());
    }
    // The shortcut is not used again here: the digits go into the selection that Enter left, so
    // "12" turns into "-20" and not "12-20".
    for (QChar c : QStringLiteral("-20"))
        typeInto(r().seLimit, Qt::Key_unknown, QString(c));
    settle();
    EXPECT_FLOAT_EQ(chart->lvFile->dataTrail.limit, -20.0f);
}

TEST_F(CommandsFixture, RibbonSaveWritesInPlaceAndTheMenuItemsAskForAName)
{
    TfPelochildFrm *chart = open("feeder.dat");
    ASSERT_NE(chart, nullptr);
    const QString path = home.filePath("feeder.dat");
    // Set directly in the data as a mark: finding -12.25 in the file proves that the save wrote
    // the current state.
    chart->lvFile->dataTrail.limit = -12.25f;

    clickImage(r().rcSave);
    EXPECT_TRUE(dialogs.empty()) << "the ribbon's Save asks nothing";
    TLVFile reread;
    ASSERT_TRUE(reread.loadFromFile(QFile::encodeName(path).toStdString()));
    EXPECT_FLOAT_EQ(reread.dataTrail.limit, -12.25f);

    // Captions and patterns alternate between bars. A single entry may hold several patterns
    // separated by semicolons.
    const char *imageFilter =
        "PNG Files|*.png|JPG Files|*.jpg|SVG Files|*.svg|PDF Files|*.pdf|All Files|*.jpg;*.png;*.svg;*.pdf";
    // The rows depend on their order. Saving the data as "renamed.DAT" renames the window, so the
    // following rows propose "renamed" with the extension of their own format. Exporting an image
    // or CSV leaves the caption alone, because the window still shows the data file.
    const struct {
        QAction *item;
        const char *proposed;
        const char *filter;
        const char *answer;
        const char *caption;
    } cases[] = {
        {commands->saveMenu().mnuSavefile, "feeder.dat", "Data Files|*.dat", "renamed.DAT", "renamed.DAT"},
        {commands->saveMenu().mnuSaveimagefile, "renamed.png", imageFilter, "chart.png", "renamed.DAT"},
        {commands->saveMenu().mnuSaveimagefile, "renamed.png", imageFilter, "chart.svg", "renamed.DAT"},
        {commands->saveMenu().mnuSaveimagefile, "renamed.png", imageFilter, "chart.pdf", "renamed.DAT"},
        {commands->saveMenu().mnuSavecsvfile, "renamed.csv", "CSV Files|*.csv", "trace.csv", "renamed.DAT"},
    };
    for (const auto &c : cases) {
        // Without this the requests of earlier rows would remain, and both the count and
        // dialogs[0] would be wrong.
        dialogs.clear();
        dialogAnswer = home.filePath(QLatin1String(c.answer));
        c.item->trigger();
        ASSERT_EQ(dialogs.size(), 1u) << c.proposed;
        EXPECT_EQ(dialogs[0].fileName, c.proposed) << "the name alone: the dialog keeps its own folder";
        EXPECT_EQ(dialogs[0].filter, c.filter);
        EXPECT_TRUE(QFileInfo::exists(*dialogAnswer)) << c.answer;
        EXPECT_EQ(chart->windowTitle(), c.caption);
        EXPECT_EQ(tabCaption(chart), c.caption) << "the window's tab follows its caption at once";
    }

    // A cancelled dialog saves nothing; Ctrl+S offers every format under the full name.
    dialogs.clear();
    dialogAnswer.reset();
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.size(), 1u);
    // This request carries more than the bare name, unlike those of the menu items, so the folder
    // is cut off before comparing.
    EXPECT_EQ(QFileInfo(dialogs[0].fileName).fileName(), "renamed.DAT");
    EXPECT_TRUE(dialogs[0].filter.startsWith("Data Files|*.dat|JPG Files|*.jpg"));
    EXPECT_EQ(chart->windowTitle(), "renamed.DAT");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // A "Save as" that fails says so and leaves the window under the name of the file it still shows.
    dialogAnswer = home.filePath("missing/lost.dat");
    QString failure;
    // The failure is shown in a modal box that holds trigger until it is closed. The timer repeats
    // because the box does not exist yet when it is started; once a box is up, a tick notes its
    // text and accepts it. If no box appears, failure stays empty and the comparison fails.
    QTimer closeBox;
    QObject::connect(&closeBox, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            failure = box->text() + QLatin1Char('|') + box->informativeText();
            box->accept();
        }
    });
    closeBox.start(5);
    commands->saveMenu().mnuSavefile->trigger();
    closeBox.stop();
    EXPECT_EQ(failure, QStringLiteral("Save fail!|lost.dat: No such file or directory"));
    // The window takes a new name after a successful save and not before, so a failed one leaves
    // both the caption and the tab as they were.
    EXPECT_EQ(chart->windowTitle(), "renamed.DAT");
    EXPECT_EQ(tabCaption(chart), "renamed.DAT");
}

TEST_F(CommandsFixture, CommandsWithoutAChartDoNothing)
{
    // A chart is opened and closed again first, so the commands run in the state left by a closed
    // window and not merely in that of a fresh start.
    open("a.dat");
    window->mnuCloseAll2Click(4);
    settle();
    ASSERT_EQ(commands->activeChart(), nullptr);
    for (Qt::Key key : {Qt::Key_3, Qt::Key_N, Qt::Key_P, Qt::Key_C, Qt::Key_Left})
        press(key, Qt::AltModifier);
    press(Qt::Key_S, Qt::ControlModifier);
    for (TrRibbonControl *c : {r().rcSave, r().rcAutoscale, r().rcMPeakClear, r().rcMSetting, r().rcRL})
        clickImage(c);
    // An edit without a chart has nowhere to apply its value; the change must simply pass.
    r().seScale->setText("3");
    EXPECT_TRUE(dialogs.empty());
    // The marker table is handed out as a type that is not itself a QWidget, so a cast is needed
    // to ask for its visibility.
    EXPECT_FALSE(dynamic_cast<QWidget *>(window->markerTable())->isVisible());
    for (const char16_t *name :
         {u"WindowClose1", u"WindowCascade1", u"WindowTileHorizontal1", u"WindowTileVertical1"})
        EXPECT_FALSE(action(name)->isEnabled());
    // The disabled state is not final: the window actions follow the number of open charts in both
    // directions.
    open("b.dat");
    EXPECT_TRUE(action(u"WindowCascade1")->isEnabled());
}

TEST_F(CommandsFixture, MarkerSettingShowsTheTableForTheActiveChart)
{
    TfPelochildFrm *chart = open("a.dat");
    ASSERT_NE(chart, nullptr);
    press(Qt::Key_M, Qt::ControlModifier);
    auto *table = dynamic_cast<TfPeloMarker2 *>(window->markerTable());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->ctrlFrm(), chart);
    // Were the table to take the activation, shortcuts pressed next would no longer reach the main
    // window.
    EXPECT_EQ(QApplication::activeWindow(), window.get()) << "the chart window keeps the activation";

    // Switching a marker on from the ribbon refreshes the shown table.
    chart->markerCur = 6;
    // The action works on markerCur, which was set directly, and has to refresh a table that is
    // already open.
    action(u"acMarkerNormal")->trigger();
    // The grid rows match the marker numbers, so row 6 is marker 6.
    EXPECT_TRUE(table->ngMarker->cellDown(TfPeloMarker2::colNormal, 6));

    // The last chart window closing empties it.
    window->mnuCloseAll2Click(4);
    settle();
    // The table holds a pointer to the chart it shows. It has to let go when that window closes,
    // or it would go on using a chart that is gone.
    EXPECT_EQ(table->ctrlFrm(), nullptr);
    EXPECT_FALSE(table->ngMarker->cellEnabled(TfPeloMarker2::colNormal, 6));
}

TEST_F(CommandsFixture, CopyAndPeakShortcutsReachTheActiveChart)
{
    TfPelochildFrm *chart = open("a.dat");
    ASSERT_NE(chart, nullptr);
    // Emptied first, so an image found afterwards must come from Ctrl+C and not from an earlier
    // copy.
    QApplication::clipboard()->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(1347, 716));

    TLVDataMarker2 &m1 = chart->lvFile->markers[1];
    m1.use = true;
    // A starting place away from the highest sample, so that the move made by Alt+P can be seen.
    m1.data.domainX = 1.0f;
    press(Qt::Key_1, Qt::AltModifier);
    press(Qt::Key_P, Qt::AltModifier);
    const float peak = m1.data.domainX;
    EXPECT_NE(peak, 1.0f) << "Alt+P moves the current marker to the highest sample";
    // Starts from the peak just found, so the sample needs a lower peak to the left of its highest
    // one.
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_LT(m1.data.domainX, peak) << "Alt+Left: the next peak to the left";
}

TEST_F(CommandsFixture, HomeActionsFocusTheirEditOrToggleTheirControl)
{
    // Without a chart the toggles still change the ribbon controls.
    const bool limit = r().rcLimit->Checked();
    action(u"acHomeLimit")->trigger();
    EXPECT_EQ(r().rcLimit->Checked(), !limit);
    action(u"acHomeReturnLoss")->trigger();
    EXPECT_TRUE(r().rcRL->Checked());

    open("a.dat");
    const struct {
        const char16_t *action;
        TrFloatSpinEdit *edit;
    } cases[] = {{u"acHomeRefLevel", r().seRefLevel},
                 {u"acHomeScale", r().seScale},
                 {u"acHomeStartDist", r().seStartPos},
                 {u"acHomeLimitVal", r().seLimit}};
    for (const auto &c : cases) {
        // Moving to another page first makes the action bring back the page with the edit. Without
        // this the edit's page could already be showing, and a missing switch would go unnoticed.
        // An edit on a hidden page cannot take the focus.
        press(Qt::Key_M, Qt::AltModifier); // another ribbon tab first
        ASSERT_EQ(window->ribbon()->TabIndex(), 2);
        action(c.action)->trigger();
        settle();
        EXPECT_EQ(window->ribbon()->TabIndex(), 1);
        EXPECT_TRUE(c.edit->hasFocus()) << c.edit->objectName().toStdString();
    }
}

TEST(MarkerWindowPlacement, GoesRightOfTheMainWindowUnlessThatLeavesTheScreen)
{
    // The window goes to the main window's left edge plus its width, here 100 + 800 = 900. If that
    // exceeds the screen width less 100, its own width is subtracted: 100 + 1721 = 1821 is past
    // 1820, which gives 1821 - 480 = 1341.
    const struct {
        QRect main;
        int width;
        int screen;
        QPoint expected;
    } cases[] = {
        {QRect(100, 50, 800, 600), 480, 1920, QPoint(900, 50)},
        {QRect(100, 50, 1721, 600), 480, 1920, QPoint(1341, 50)}, // would start past 1920 - 100
        {QRect(100, 50, 1720, 600), 480, 1920, QPoint(1820, 50)}, // exactly at 1920 - 100 it stays
    };
    for (const auto &c : cases)
        EXPECT_EQ(markerWindowPosition(c.main, c.width, c.screen), c.expected);
}

// Where the rule's place fits it is kept; otherwise the window is moved in to stay on the available area.
TEST(MarkerWindowPlacement, StaysOnTheAvailableAreaOfTheScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    const QRect available(0, 0, 1920, 1040); // a panel along the bottom
    const QSize window(480, 580);
    // The place from the rule is computed first and then moved inside the available area. A main
    // window ending at 1800 gives x = 1800, but 480 more would pass 1920, so x becomes 1920 - 480
    // = 1440. Vertically, 700 + 580 passes 1040, so y becomes 1040 - 580 = 460.
    const struct {
        const char *what;
        QRect main;
        // The rule counts from the screen's own left edge. On the second screen 2000 + 900 = 2900
        // is short of 1920 + 1280 - 100 = 3100, so the place stays 2900 and is then moved in to
        // 3200 - 480 = 2720. Comparing with the width of 1280 alone would give 2420.
        QRect screen;
        // When the area is smaller than the window, its top left corner wins: 400 - 480 = -80 is
        // raised to 0, which keeps the window's title and left edge within reach.
        QRect available;
        QPoint expected;
    } cases[] = {
        {"room on the right", QRect(100, 50, 800, 600), screen, available, QPoint(900, 50)},
        {"near the right edge: over the main window", QRect(100, 50, 1721, 600), screen, available,
         QPoint(1341, 50)},
        {"wide main window short of the edge", QRect(0, 0, 1800, 900), screen, available, QPoint(1440, 0)},
        {"exactly at screen width - 100", QRect(100, 50, 1720, 600), screen, available, QPoint(1440, 50)},
        {"main window low on the screen", QRect(100, 700, 800, 300), screen, available, QPoint(900, 460)},
        {"main window partly off to the left", QRect(-600, -40, 700, 500), screen, available, QPoint(100, 0)},
        {"second screen to the right", QRect(2000, 100, 900, 600), QRect(1920, 0, 1280, 1024),
         QRect(1920, 0, 1280, 1024), QPoint(2720, 100)},
        {"second screen, room on the right", QRect(2000, 100, 500, 600), QRect(1920, 0, 1280, 1024),
         QRect(1920, 0, 1280, 1024), QPoint(2500, 100)},
        {"screen smaller than the window", QRect(0, 0, 400, 300), QRect(0, 0, 400, 300),
         QRect(0, 0, 400, 300), QPoint(0, 0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(markerWindowPosition(c.main, window, c.screen, c.available), c.expected) << c.what;
}

} // namespace
