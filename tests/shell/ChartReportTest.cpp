// The active chart window's verdict in the status bar, and the "Report" command writing the report of every
// open chart window in its current view, through the save dialog and a progress dialog that can cancel it.
#include "chart/TfPelochildFrm.h"
#include "controls/TSideToolbar.h"
#include "controls/TrFloatSpinEdit.h"
#include "controls/TrRibbon.h"
#include "controls/TrRibbonControl.h"
#include "controls/TrRibbonGroup.h"
#include "controls/TrRibbonPage.h"
#include "measurement/LimitVerdict.h"
#include "measurement/TLVFile.h"
#include "measurement/Traces.h"
#include "platform/LocaleFormat.h"
#include "report/ReportSummary.h"
#include "shell/ActionTable.h"
#include "shell/MainCommands.h"
#include "shell/ShellPaths.h"
#include "shell/TfPeloViewerMainFrm.h"
#include "shell/VerdictStatus.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using namespace lumo;

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The tool writes the text to standard output, with a form feed after each page, so splitting
// there gives one string per page and the blank rest after the last is dropped. If the tool cannot
// run the list is empty, and the page count check fails.
QStringList pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

// The largest number of a trace: the worst sample of return loss on a distance sweep and of VSWR.
double largest(const std::vector<double> &values)
{
    // Starting below every finite number lets the first finite sample win. Return loss is held as
    // negative dB, so of -30, NaN and -12 the result is -12, the worst. With no finite sample the
    // start value comes back.
    double worst = -std::numeric_limits<double>::infinity();
    for (double v : values) {
        if (std::isfinite(v))
            worst = std::max(worst, v);
    }
    return worst;
}

struct ReportFixture : ::testing::Test {
    QTemporaryDir home;
    // Errors are collected and do not fail the test, since one test provokes a failure and looks
    // at its message.
    std::vector<ErrorMessage> errors;
    std::unique_ptr<TfPeloViewerMainFrm> window;
    MainCommands *commands = nullptr;
    std::vector<SaveRequest> dialogs;
    // What the save dialog will answer; while it is unset, the dialog returns no path.
    std::optional<QString> dialogAnswer;

    void SetUp() override
    {
        window = std::make_unique<TfPeloViewerMainFrm>(ShellPaths::inFolder(home.path()));
        window->setErrorReporter([this](const ErrorMessage &message) { errors.push_back(message); });
        commands = window->commands();
        commands->setSaveDialogRunner([this](const SaveRequest &r) {
            dialogs.push_back(r);
            return dialogAnswer;
        });
        window->show();
        QApplication::setActiveWindow(window.get());
        settle();
    }

    // Returns the chart that is active after opening, which is the new one. The tests check it for
    // null before using it.
    TfPelochildFrm *open(const QString &name, const char *source)
    {
        const QString path = home.filePath(name);
        QFile::copy(test::sourcePath(QLatin1String(source)), path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        window->openFiles({path});
        settle();
        return commands->activeChart();
    }

    void activate(TfPelochildFrm *chart)
    {
        // The area works with sub windows, and the chart is the widget inside one, so its parent
        // is what gets activated.
        window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(chart->parentWidget()));
        settle();
    }

    // Sets the limit in the window only (the file on disk keeps its own) and lets the window repaint.
    static void setLimit(TfPelochildFrm *chart, double limit)
    {
        // The limit is held as a float, so a value such as 12.3 is rounded. The tests build their
        // expected text from the stored field and not from the number passed in.
        chart->lvFile->dataTrail.limit = float(limit);
        chart->update();
        settle();
    }

    QString status() const { return window->verdictStatus()->text(); }
    QAction *reportAction() const { return window->actions()->action(u"actReport"); }
};

TEST(VerdictStatusText, IsEmptyWithoutALimit)
{
    TLVFile file;
    TRenderSetting view;
    view.init();
    // NaN is how a file says that it has no limit.
    file.dataTrail.limit = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(verdictStatusText(file, view), QString());
}

TEST(VerdictStatusText, AnOpenFailsWithAnInfiniteMargin)
{
    // A distance sweep with an open (0 dB) in its VSWR view: once "FAIL, margin -19999999998.500".
    TLVFile file;
    file.dataHeader.dtfType = 0;
    file.dataHeader.userDistance = 100;
    file.data = {-30, 0, -30};
    // Derives the VSWR and return loss traces from the samples. 0 dB means full reflection, a
    // factor of 1, and (1 + 1) / (1 - 1) makes the VSWR infinite, while -30 dB gives about 1.07.
    lumo::buildTraces(0, file.data, file.vswr, file.dtf_rl);
    file.dataTrail.limit = 1.5f;
    TRenderSetting view;
    view.init();
    view.drawType = lvrtVSWR;
    // The margin is the limit less the worst sample: 1.5 less infinity is minus infinity, and it
    // must be shown as such.
    EXPECT_EQ(verdictStatusText(file, view), "FAIL, margin -inf (VSWR at most 1.500)");
    // Judged as return loss, the same open is 0 dB against 20 dB.
    file.dataTrail.limit = -20;
    view.drawType = lvrtRL;
    // -20 less 0 gives -20. The limit is stored negative, but the text names return loss as a
    // positive figure.
    EXPECT_EQ(verdictStatusText(file, view), "FAIL, margin -20.00 dB (return loss at least 20.00 dB)");
}

TEST_F(ReportFixture, StatusBarShowsTheVerdictOfTheActiveWindowsViewAndFollowsIt)
{
    EXPECT_EQ(status(), QString()) << "no chart window";
    TfPelochildFrm *feeder = open("feeder.dat", "samples/feeder-dtf.dat");
    ASSERT_NE(feeder, nullptr);
    ASSERT_EQ(feeder->renderSetting.drawType, lvrtRL);
    const double worstRl = largest(feeder->lvFile->dtf_rl.values);
    // The limit lies 2.5 dB above the worst sample, and a sample passes below the limit, so the
    // margin is 2.5.
    setLimit(feeder, worstRl + 2.5);
    EXPECT_EQ(status(), QStringLiteral("PASS, margin 2.50 dB (return loss at least %1)")
                            .arg(formatFloat("%.2f dB", -double(feeder->lvFile->dataTrail.limit))));

    TfPelochildFrm *antenna = open("antenna.dat", "samples/antenna-vswr.dat");
    ASSERT_NE(antenna, nullptr);
    ASSERT_EQ(antenna->renderSetting.drawType, lvrtVSWR);
    const double worstVswr = largest(antenna->lvFile->vswr.values);
    // A limit 0.25 under the worst VSWR fails by that much. VSWR is shown with three decimals, dB
    // with two.
    setLimit(antenna, worstVswr - 0.25);
    const QString antennaStatus = QStringLiteral("FAIL, margin -0.250 (VSWR at most %1)")
                                      .arg(formatFloat("%.3f", double(antenna->lvFile->dataTrail.limit)));
    EXPECT_EQ(status(), antennaStatus);

    activate(feeder);
    EXPECT_TRUE(status().startsWith("PASS, margin 2.50 dB (return loss at least "))
        << "the newly active window's verdict";

    // The limit edited on the ribbon.
    const MainRibbon &r = commands->ribbon();
    // The ribbon edit acts on the active window, feeder by now. Rounding to float first gives the
    // value the file can hold, and 1.25 dB below the worst sample is a failure.
    r.seLimit->setValue(double(float(worstRl - 1.25)));
    settle();
    EXPECT_TRUE(status().startsWith("FAIL, margin -1.25 dB (return loss at least "))
        << status().toStdString();

    // The window switched to its VSWR trace: the limit stays the dB figure it was, which no VSWR can be, so
    // there is no verdict, and the status says why.
    window->actions()->action(u"acHomeVSWR")->trigger();
    settle();
    ASSERT_EQ(feeder->renderSetting.drawType, lvrtVSWR);
    // The dB limit is negative, hence the minus sign in the text, while a VSWR is at least 1.
    EXPECT_TRUE(status().startsWith("No verdict: limit -")) << status().toStdString();
    EXPECT_TRUE(status().endsWith(" is not a VSWR value")) << status().toStdString();

    setLimit(feeder, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(status(), QString()) << "no verdict without a limit";

    activate(antenna);
    EXPECT_EQ(status(), antennaStatus);
    // The argument 4 closes every chart window; no window may leave its verdict behind.
    window->mnuCloseAll2Click(4);
    settle();
    EXPECT_EQ(status(), QString()) << "every window closed";
}

TEST_F(ReportFixture, StatusBarAndCheckJudgeTheTraceTheChartsOwnToolbarShows)
{
    // The chart window's own VSWR/RL pair switches the trace as the ribbon does: the file records the view,
    // so that lumo-cli check (which judges the trace a file opens in) judges what the status bar judges.
    TfPelochildFrm *feeder = open("feeder.dat", "samples/feeder-dtf.dat");
    ASSERT_NE(feeder, nullptr);
    setLimit(feeder, -20);
    // The int casts give both pairs the same type, which the braced list needs.
    for (const auto &[item, drawType] :
         {std::pair{int(TfPelochildFrm::tiVswr), lvrtVSWR}, std::pair{int(TfPelochildFrm::tiRl), lvrtRL}}) {
        feeder->toolbarItem(item)->setDown(true);
        settle();
        ASSERT_EQ(feeder->renderSetting.drawType, drawType);
        // The first call is given the view and limit the window shows, the second takes both from
        // the file. They agree only if the toolbar has recorded the new view in the file.
        const LimitVerdict shown = judge(*feeder->lvFile, judgedTraceOf(feeder->renderSetting), -20);
        const LimitVerdict checked = judge(*feeder->lvFile);
        EXPECT_EQ(checked.trace, shown.trace);
        EXPECT_EQ(checked.verdict, shown.verdict);
        EXPECT_EQ(checked.reason, shown.reason);
    }
    // The loop ended on the return loss trace, so the view is switched once more to end in VSWR.
    feeder->toolbarItem(TfPelochildFrm::tiVswr)->setDown(true);
    settle();
    EXPECT_EQ(feeder->lvFile->header.modeType, 1);
    EXPECT_EQ(judge(*feeder->lvFile).reason, NoVerdictReason::NotAValue);
    EXPECT_EQ(status(), "No verdict: limit -20 is not a VSWR value");
}

TEST_F(ReportFixture, ReportCommandIsOnTheFilePageAndNeedsAChartWindow)
{
    QAction *action = reportAction();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "Report");
    EXPECT_EQ(action->property("category").toString(), "File");
    TrRibbonControl *button = commands->ribbon().rcReport;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), "Report");
    // The button sits in a group and the group on the page, hence the two steps up.
    EXPECT_EQ(button->parentWidget()->parentWidget(), window->ribbon()->page(0)) << "on the \"File\" page";

    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    // Triggering a disabled action does nothing, so the save dialog must not have been asked for.
    action->trigger();
    EXPECT_TRUE(dialogs.empty()) << "nothing to report";

    ASSERT_NE(open("feeder.dat", "samples/feeder-dtf.dat"), nullptr);
    EXPECT_TRUE(action->isEnabled());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(ReportFixture, ReportHoldsEveryWindowInItsCurrentView)
{
    TfPelochildFrm *feeder = open("feeder.dat", "samples/feeder-dtf.dat");
    TfPelochildFrm *antenna = open("antenna.dat", "samples/antenna-vswr.dat");
    ASSERT_TRUE(feeder && antenna);
    // Limits changed in the windows only: the report must judge what the windows show.
    setLimit(feeder, largest(feeder->lvFile->dtf_rl.values) - 1.0);
    // Half a unit above the worst VSWR makes antenna pass, while the feeder limit 1 dB below its
    // worst sample makes that one fail. Each page therefore has to show a verdict the other does
    // not.
    setLimit(antenna, largest(antenna->lvFile->vswr.values) + 0.5);

    const QString saveFolder = home.filePath("reports");
    ASSERT_TRUE(QDir().mkpath(saveFolder));
    window->dialogFolders().save = saveFolder;
    dialogAnswer = saveFolder + "/job.pdf";
    reportAction()->trigger();
    settle();

    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].filter, "PDF Files|*.pdf");
    EXPECT_EQ(dialogs[0].defaultSuffix, "pdf");
    EXPECT_EQ(dialogs[0].folder, saveFolder) << "starts in the folder last saved to";
    EXPECT_TRUE(errors.empty());
    const QStringList pages = pdfPages(*dialogAnswer);
    // The cover, a page for each window, then the antenna's long fault table continued.
    ASSERT_GE(pages.size(), 3);
    // The total printed on the cover is compared with the pages actually found in the file.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1 of %1").arg(pages.size())));
    for (qsizetype i = 3; i < pages.size(); ++i)
        EXPECT_TRUE(pages[i].contains("(continued)")) << i;
    EXPECT_TRUE(pages[0].contains("feeder.dat") && pages[0].contains("antenna.dat"));
    EXPECT_TRUE(pages[1].contains("feeder.dat")) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("FAIL"));
    // The opposite word must be absent too, or a page holding both verdicts would pass.
    EXPECT_FALSE(pages[1].contains("PASS"));
    EXPECT_TRUE(pages[2].contains("antenna.dat")) << pages[2].toStdString();
    EXPECT_TRUE(pages[2].contains("PASS"));
    EXPECT_FALSE(pages[2].contains("FAIL"));
}

TEST_F(ReportFixture, CancelledReportLeavesTheOldFileAndAFailureIsReported)
{
    ASSERT_NE(open("feeder.dat", "samples/feeder-dtf.dat"), nullptr);
    ASSERT_NE(open("antenna.dat", "samples/antenna-vswr.dat"), nullptr);
    const QString path = home.filePath("job.pdf");
    {
        // The inner block closes the file at its end, so the old text is on disk before the report
        // starts.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    bool cancelled = false;
    // Queued before the command, because the report runs inside trigger(). The shot fires when the
    // progress dialog lets events through, at a time when the dialog can be found.
    QTimer::singleShot(0, window.get(), [&] {
        if (auto *progress = window->findChild<QProgressDialog *>()) {
            progress->cancel();
            cancelled = true;
        }
    });
    dialogAnswer = path;
    reportAction()->trigger();
    settle();
    // Shows that the cancel really happened; a report that found no dialog to cancel would
    // otherwise be judged by the wrong checks.
    ASSERT_TRUE(cancelled) << "the progress dialog was there to cancel";
    EXPECT_TRUE(errors.empty()) << "a cancel is no error";
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old report");
    // The pattern ends in a wildcard, so a leftover such as job.pdf with a further suffix is found
    // as well.
    EXPECT_EQ(QDir(home.path()).entryList({"*.pdf*"}, QDir::Files), QStringList{"job.pdf"}) << "no temporary";

    // The folder named here does not exist, so the file cannot be created.
    dialogAnswer = home.filePath("missing/job.pdf");
    reportAction()->trigger();
    settle();
    // The list was empty after the cancel, so this one error comes from the failed write.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].informative.contains("job.pdf")) << errors[0].informative.toStdString();
    EXPECT_FALSE(QFile::exists(*dialogAnswer));
}

} // namespace
