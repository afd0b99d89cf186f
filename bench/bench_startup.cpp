// Start to first painted chart of one measurement file, against a minimal Qt program that shows an empty
// main window. Measured two ways on the offscreen platform:
//   - in this process: creating the window (with its configuration, icons and ribbon), opening the file and
//     showing, until the chart window's first paint has run;
//   - as whole processes: this program started again in a child mode that does the same from main() and ends
//     after the first paint, so process start, libraries and the application object count too.
#include "chart/TfPelochildFrm.h"
#include "shell/ShellPaths.h"
#include "shell/TfPeloViewerMainFrm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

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

void runChild(benchmark::State &state, const char *mode)
{
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir folder;
    for (auto _ : state) {
        QProcess child;
        child.start(self, {QString::fromLatin1(mode), folder.path()});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("child did not finish");
            break;
        }
    }
}

void BM_ProcessViewerToFirstChartPaint(benchmark::State &state)
{
    runChild(state, "--child-viewer");
}
BENCHMARK(BM_ProcessViewerToFirstChartPaint)->Unit(benchmark::kMillisecond);

void BM_ProcessEmptyMainWindowToFirstPaint(benchmark::State &state)
{
    runChild(state, "--child-minimal");
}
BENCHMARK(BM_ProcessEmptyMainWindowToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    if (argc == 3 &&
        (std::strcmp(argv[1], "--child-viewer") == 0 || std::strcmp(argv[1], "--child-minimal") == 0)) {
        int childArgc = 1;
        QApplication app(childArgc, argv);
        if (std::strcmp(argv[1], "--child-viewer") == 0)
            showViewerWithChart(QString::fromLocal8Bit(argv[2]));
        else
            showEmptyMainWindow();
        return 0;
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
