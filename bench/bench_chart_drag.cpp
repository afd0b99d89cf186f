// One marker drag step of the chart window, from the pointer event to the finished repaint, at 1920 x 1080
// with a 65,535-sample distance sweep; beside it, in the same loop, the renderer alone drawing the same chart
// (the floor, see PairedRuns.h).
#include "PairedRuns.h"
#include "SweepFile.h"

#include "chart/TfPelochildFrm.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Setup {
    QTemporaryDir dir;
    TRenderOption options;
    std::unique_ptr<TfPelochildFrm> window;

    Setup()
    {
        const QString path = dir.filePath("bench.dat");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(lumo::bench::sweepBytes());
        file.close();
        auto lv = std::make_unique<TLVFile>();
        lv->loadFromFile(path.toStdString());
        options.init();
        options.ribbonMode = true;
        window = std::make_unique<TfPelochildFrm>(nullptr, std::move(lv), &options);
        window->resize(kWidth, kHeight);
        window->show();
        // Wait until the platform has exposed the window, so that repaint() really paints.
        for (int i = 0; i < 1000 && !(window->windowHandle() && window->windowHandle()->isExposed()); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        window->repaint();
    }
};

void sendMouse(QWidget *w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, p, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Each iteration moves the dragged marker one step and repaints the window; the floor is the renderer alone
// drawing the same chart of the same window into a kept image.
void BM_MarkerDragStep(benchmark::State &state)
{
    Setup s;
    TfPelochildFrm &w = *s.window;
    const int y = (w.flvRender->chartData.top() + w.flvRender->chartData.bottom()) / 2;
    const QPoint start(w.lvFile->markers[1].x, y);
    QImage image = w.getChartBitmap(0, 0, 1.0); // the size and format the window paints
    sendMouse(&w, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    lumo::bench::runPaired(
        state,
        [&] {
            const QPoint p(start.x() + (step++ % 200) - 100, y);
            sendMouse(&w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
            w.repaint();
        },
        [&] {
            QPainter painter(&image);
            painter.setFont(w.font());
            w.flvRender->draw(painter, image.width(), image.height(), *w.lvFile, 1.0f);
        });
    state.counters["exposed"] = w.windowHandle() && w.windowHandle()->isExposed() ? 1 : 0;
    sendMouse(&w, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_MarkerDragStep)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same step as the program runs it: the move, then the paint the event loop delivers for what the window
// asked to repaint (the update request the move posted), not a forced repaint of the whole window. The floor
// is a second renderer drawing the same chart of the same window into a kept image, so that its draws do not
// count as draws of the window's renderer in between (which make the window repaint all of itself). Each
// step must draw the window's chart once: the counter "draws" says how many draws a step made.
void BM_MarkerDragStepAsPainted(benchmark::State &state)
{
    Setup s;
    TfPelochildFrm &w = *s.window;
    TLVRender floorRender(&s.options, &w.renderSetting);
    const int y = (w.flvRender->chartData.top() + w.flvRender->chartData.bottom()) / 2;
    const QPoint start(w.lvFile->markers[1].x, y);
    QImage image = w.getChartBitmap(0, 0, 1.0); // the size and format the window paints
    w.repaint();
    sendMouse(&w, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    const long long drawsBefore = w.flvRender->drawCount();
    const long long partsBefore = w.flvRender->layerPartHits();
    int step = 0;
    lumo::bench::runPaired(
        state,
        [&] {
            const QPoint p(start.x() + (step++ % 200) - 100, y);
            sendMouse(&w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(&w, QEvent::UpdateRequest);
        },
        [&] {
            QPainter painter(&image);
            painter.setFont(w.font());
            floorRender.draw(painter, image.width(), image.height(), *w.lvFile, 1.0f);
        });
    state.counters["draws"] = double(w.flvRender->drawCount() - drawsBefore) / double(state.iterations());
    state.counters["part_draws"] =
        double(w.flvRender->layerPartHits() - partsBefore) / double(state.iterations());
    sendMouse(&w, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_MarkerDragStepAsPainted)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    lumo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("Drag step against a chart draw of the same window");
    benchmark::Shutdown();
    return 0;
}
