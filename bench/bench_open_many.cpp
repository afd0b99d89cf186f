// Opening thirty 65,535-sample measurement files in one command of the open dialog, with the marker table
// window shown and with it closed. Each run counts the command and the events it leaves behind (activations,
// the window list, the first paints) until the program is idle again. Opening with the table shown has to
// stay within 1.5 times of opening with it closed; the ratio is printed after the table.
#include "chart/ChartHost.h"
#include "controls/ErrorMessage.h"
#include "measurement/TLVFile.h"
#include "shell/MainCommands.h"
#include "shell/ShellPaths.h"
#include "shell/TfPeloViewerMainFrm.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>

namespace {

constexpr int kFiles = 30;
constexpr std::size_t kSamples = 65535;

// A distance sweep of kSamples noisy samples with every marker in use, written under the given name.
bool writeSweep(const QString &path, unsigned seed)
{
    TLVFile file;
    std::vector<std::uint8_t> empty(442, 0);
    empty[0] = 44;
    file.loadFromStream(empty);
    file.dataHeader.dtfType = 0;
    file.dataHeader.userDistance = 1000;
    file.dataHeader.dataCount = static_cast<std::uint16_t>(kSamples);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> db(-60.0f, 0.0f);
    file.data.resize(kSamples);
    for (float &s : file.data)
        s = db(random);
    for (int m = 1; m <= 15; ++m)
        file.markers[m].use = true;
    return file.saveToFile(QFile::encodeName(path).toStdString());
}

void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The main window with one chart window open (the marker table needs one to show), and thirty more files
// for the open dialog to answer with.
struct Viewer {
    QTemporaryDir home;
    QStringList batch;
    std::unique_ptr<TfPeloViewerMainFrm> window;

    bool prepare(bool tableShown)
    {
        for (int i = 0; i <= kFiles; ++i) {
            const QString path = home.filePath(QStringLiteral("sweep%1.dat").arg(i, 2, 10, QLatin1Char('0')));
            if (!writeSweep(path, unsigned(i)))
                return false;
            if (i > 0)
                batch << path;
        }
        window = std::make_unique<TfPeloViewerMainFrm>(lumo::ShellPaths::inFolder(home.path()));
        window->setErrorReporter(
            [](const lumo::ErrorMessage &error) { std::fprintf(stderr, "%s\n", qPrintable(error.text)); });
        window->setOpenDialogRunner(
            [this](const QStringList &) { return std::optional<QStringList>(batch); });
        window->show();
        window->openFiles({home.filePath(QStringLiteral("sweep00.dat"))});
        settle();
        if (tableShown)
            window->commands()->rcMSettingClick();
        settle();
        return window->mdiArea()->subWindowList().size() == 1 &&
               window->markerTable()->isShown() == tableShown;
    }

    // Back to the one chart window of the start.
    void closeBatch()
    {
        const QList<QMdiSubWindow *> subs = window->mdiArea()->subWindowList(QMdiArea::CreationOrder);
        for (qsizetype i = subs.size() - 1; i >= 1; --i)
            subs[i]->close();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    }
};

void BM_OpenThirtyFiles(benchmark::State &state)
{
    const bool tableShown = state.range(0) != 0;
    Viewer viewer;
    if (!viewer.prepare(tableShown)) {
        state.SkipWithError("could not prepare the viewer");
        return;
    }
    for (auto _ : state) {
        viewer.window->btnOpenClick();
        settle();
        state.PauseTiming();
        const bool opened = viewer.window->mdiArea()->subWindowList().size() == kFiles + 1;
        viewer.closeBatch();
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("not every file opened");
            break;
        }
    }
    state.SetLabel(tableShown ? "marker table shown" : "marker table closed");
}
BENCHMARK(BM_OpenThirtyFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatio() const
    {
        const auto closed = m_times.find("BM_OpenThirtyFiles/0/iterations:3/real_time");
        const auto shown = m_times.find("BM_OpenThirtyFiles/1/iterations:3/real_time");
        if (closed == m_times.end() || shown == m_times.end())
            return;
        std::printf("\nOpening %d files: table shown %.0f ms, closed %.0f ms, ratio %.2f (at most 1.5)\n",
                    kFiles, shown->second, closed->second, shown->second / closed->second);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
