// Dragging a chart window of 65,535 samples by its caption in a multiple-document area with three more chart
// windows, one pointer step at a time from the window system's event to the painted area: in the open, along
// the left edge with the snap preview shown over the area, and moving between two boxes of the layout
// chooser. The counter "chartPaints" is how many chart windows painted per step.
#include "SweepFile.h"

#include "chart/TfPelochildFrm.h"
#include "controls/TfGuideForm.h"
#include "controls/TrMDIChildGuideAlign.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

// Exported by QtGui for test input: one pointer event for a top-level window.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace {

// Pointer event time, increasing over all runs: the application takes a press that comes back in time for the
// second press of a double click.
int g_timestamp = 0;

// Counts the paints of the chart windows.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void waitFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

constexpr QRect kHome(640, 220, 800, 600);

struct Area {
    QTemporaryDir dir;
    TRenderOption options;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QMdiArea *area = new QMdiArea(window.get());
    QMdiSubWindow *big = nullptr;
    PaintCounter counter;

    Area()
    {
        options.init();
        options.ribbonMode = true;
        area->setGeometry(0, 0, 1600, 1000);
        window->resize(1600, 1000);
        window->show();
        for (int i = 0; i < 4; ++i)
            big = addChart(QRect(40 + 200 * i, 40 + 60 * i, kHome.width(), kHome.height()), i);
        for (int i = 0; i < 1000 && !(window->windowHandle() && window->windowHandle()->isExposed()); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QApplication::setActiveWindow(window.get());
    }

    QMdiSubWindow *addChart(const QRect &place, int index)
    {
        const QString path = dir.filePath(QStringLiteral("sweep%1.dat").arg(index));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(lumo::bench::sweepBytes());
        file.close();
        auto lv = std::make_unique<TLVFile>();
        lv->loadFromFile(path.toStdString());
        auto *chart = new TfPelochildFrm(nullptr, std::move(lv), &options);
        chart->installEventFilter(&counter);
        QMdiSubWindow *sub = area->addSubWindow(chart);
        sub->show();
        sub->setGeometry(place);
        area->setActiveSubWindow(sub);
        return sub;
    }

    // Pointer input at a point of the area's viewport, as the window system delivers it.
    void pointer(QPoint inArea, Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type, int step)
    {
        const QPoint local = area->viewport()->mapTo(window.get(), inArea);
        g_timestamp += step;
        qt_handleMouseEvent(window->windowHandle(), QPointF(local), QPointF(window->mapToGlobal(local)),
                            state, button, type, Qt::NoModifier, g_timestamp);
    }
    void press(QPoint p)
    {
        pointer(p, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, 1000);
        pointer(p, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, 1);
    }
    void move(QPoint p) { pointer(p, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove, 5); }
    void release(QPoint p) { pointer(p, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, 1); }
    // One step: the pointer event and the painting it causes.
    void step(QPoint p)
    {
        move(p);
        QCoreApplication::processEvents();
    }
    QPoint caption() const { return big->geometry().topLeft() + QPoint(300, 14); }
    // The big window back at its place, with its move and size regions there (they follow on a timer).
    void home()
    {
        big->setGeometry(kHome);
        area->setActiveSubWindow(big);
        waitFor(100);
    }
    TrMDIChildGuideAlign *guide() const
    {
        return qobject_cast<TfPelochildFrm *>(big->widget())->fGuideControl;
    }
};

// One area for every run: the windows of a first area do not take the caption drags of later runs on this
// platform.
std::unique_ptr<Area> g_area; // made by the first run, gone before the application

Area &area()
{
    if (!g_area)
        g_area = std::make_unique<Area>();
    g_area->home();
    return *g_area;
}

// Moves the pointer from p in steps of 8 pixels, to and fro, so the window never reaches an edge.
template <typename Step>
void run(benchmark::State &state, Area &a, QPoint p, QPoint direction, Step step)
{
    a.counter.paints = 0;
    int i = 0;
    for (auto _ : state) {
        const int k = i++ % 20;
        step(p + direction * (k < 10 ? k : 20 - k));
    }
    state.counters["chartPaints"] = benchmark::Counter(a.counter.paints, benchmark::Counter::kAvgIterations);
}

void BM_CaptionDragStep(benchmark::State &state)
{
    Area &a = area();
    const QPoint start = a.caption();
    a.press(start);
    a.step(start + QPoint(20, 20)); // past the chooser's still zone
    if (a.big->pos() != kHome.topLeft() + QPoint(20, 20))
        state.SkipWithError("the caption drag does not move the window");
    run(state, a, start + QPoint(20, 20), QPoint(8, 4), [&a](QPoint p) { a.step(p); });
    a.release(start);
}
BENCHMARK(BM_CaptionDragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CaptionDragStepWithSnapPreview(benchmark::State &state)
{
    Area &a = area();
    const QPoint start = a.caption();
    a.press(start);
    for (QPoint p = start; p.x() > 2; p -= QPoint(std::min(8, p.x() - 2), 0))
        a.step(p);
    const QPoint edge(2, start.y());
    a.step(edge);
    if (a.guide()->fSnapWork != cgswLeft)
        state.SkipWithError("no snap preview at the left edge");
    run(state, a, edge, QPoint(0, 8), [&a](QPoint p) { a.step(p); });
    a.release(edge + QPoint(40, 0)); // away from the edge: no snap
}
BENCHMARK(BM_CaptionDragStepWithSnapPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChooserHoverStep(benchmark::State &state)
{
    Area &a = area();
    a.press(a.caption());
    waitFor(200);
    if (!a.guide()->chooserShown() || a.guide()->tiles().size() < 2) {
        state.SkipWithError("no layout chooser");
        return;
    }
    const QPoint origin = TfGuideForm::instance()->origin();
    const QPoint first = a.guide()->tiles()[0].box.translated(origin).center();
    const QPoint second = a.guide()->tiles()[1].box.translated(origin).center();
    a.counter.paints = 0;
    int i = 0;
    for (auto _ : state)
        a.step(i++ % 2 ? first : second);
    state.counters["chartPaints"] = benchmark::Counter(a.counter.paints, benchmark::Counter::kAvgIterations);
    a.release(QPoint(5, 5)); // on no tile: nothing is arranged
}
BENCHMARK(BM_ChooserHoverStep)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_area.reset();
    return 0;
}
