// Start to first painted chart of one measurement file, against a minimal Qt program that shows an empty
// main window. Measured two ways on the offscreen platform:
//   - in this process: creating the window (with its configuration, icons and ribbon), opening the file and
//     showing, until the chart window's first paint has run;
//   - as whole processes, paired in one loop (PairedRuns.h): lumo-viewer with LUMO_QUIT_AFTER_FIRST_PAINT=1
//     and a 65,535-sample file against empty_main_window, so process start, libraries and the application
//     object count too.
#include "PairedRuns.h"
#include "chart/TfPelochildFrm.h"
#include "measurement/TLVFile.h"
#include "platform/FreedMemoryReuse.h"
#include "shell/ShellPaths.h"
#include "shell/TfPeloViewerMainFrm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

const QString sample = QStringLiteral(LUMO_SOURCE_DIR "/samples/feeder-dtf.dat");

// Notes the first paint event of any widget of the watched kind.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(bool chartsOnly) : m_chartsOnly(chartsOnly) { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    bool painted() const { return m_painted; }
    void waitFor()
    {
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && (!m_chartsOnly || qobject_cast<TfPelochildFrm *>(watched)))
            m_painted = true;
        return false;
    }

private:
    bool m_chartsOnly;
    bool m_painted = false;
};

void showViewerWithChart(const QString &folder)
{
    FirstPaint paint(true);
    TfPeloViewerMainFrm window(lumo::ShellPaths::inFolder(folder));
    window.setErrorReporter([](const lumo::ErrorMessage &) {});
    window.show();
    window.openFiles({sample});
    paint.waitFor();
}

void showEmptyMainWindow()
{
    FirstPaint paint(false);
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(1249, 754);
    window.show();
    paint.waitFor();
}

void BM_ViewerToFirstChartPaint(benchmark::State &state)
{
    QTemporaryDir folder;
    for (auto _ : state)
        showViewerWithChart(folder.path());
}
BENCHMARK(BM_ViewerToFirstChartPaint)->Unit(benchmark::kMillisecond);

void BM_EmptyMainWindowToFirstPaint(benchmark::State &state)
{
    for (auto _ : state)
        showEmptyMainWindow();
}
BENCHMARK(BM_EmptyMainWindowToFirstPaint)->Unit(benchmark::kMillisecond);

// ---- whole processes

// A 65,535-sample distance sweep in a folder of its own, which is also the viewer's private home.
struct ProcessSetup {
    QTemporaryDir home;
    QString file;

    ProcessSetup()
    {
        TLVFile lv;
        std::vector<std::uint8_t> empty(442, 0);
        empty[0] = 44;
        lv.loadFromStream(empty);
        lv.dataHeader.userDistance = 1000;
        lv.dataHeader.dataCount = 65535;
        lv.header2.title = "Feeder 65535";
        std::mt19937 random(5);
        std::normal_distribution<float> noise(-40.0f, 3.0f);
        lv.data.resize(65535);
        for (float &v : lv.data)
            v = std::min(noise(random), -1.0f);
        file = home.filePath(QStringLiteral("sweep.dat"));
        lv.saveToFile(file.toStdString());
    }
};

bool runToEnd(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(program, arguments);
    return child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit &&
           child.exitCode() == 0;
}

// lumo-viewer from its start to the first painted chart of a 65,535-sample file (it ends there by itself),
// against an empty main window program from its start to its first paint.
void BM_ProcessViewerToFirstChartPaint(benchmark::State &state)
{
    ProcessSetup setup;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LUMO_VIEWER_HOME"), setup.home.path());
    env.insert(QStringLiteral("LUMO_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    const QString viewer = QStringLiteral(LUMO_BINARY_DIR "/lumo-viewer");
    const QString empty = QStringLiteral(LUMO_BENCH_BINARY_DIR "/empty_main_window");
    lumo::bench::runPaired(
        state,
        [&] {
            if (!runToEnd(viewer, {setup.file}, env))
                state.SkipWithError("lumo-viewer did not end by itself");
        },
        [&] {
            if (!runToEnd(empty, {}, env))
                state.SkipWithError("the empty main window did not end by itself");
        },
        lumo::bench::Clock::wall);
}
BENCHMARK(BM_ProcessViewerToFirstChartPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

} // namespace

int main(int argc, char **argv)
{
    lumo::keepFreedMemoryForReuse(); // as lumo-viewer starts, for the in-process figures
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    lumo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("Whole process to the first chart against an empty main window");
    benchmark::Shutdown();
    return 0;
}
