#include "MdiFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QWindow>

#include <algorithm>

// Exported by QtGui for test input: one pointer event for a top-level window.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace lumo::test {

namespace {

int g_timestamp = 0;

void send(QWidget *w, QPoint pos, Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type, int step)
{
    QWidget *top = w->window();
    QWindow *handle = top->windowHandle();
    if (!handle)
        return;
    g_timestamp += step;
    qt_handleMouseEvent(handle, QPointF(w->mapTo(top, pos)), QPointF(w->mapToGlobal(pos)), state, button,
                        type, Qt::NoModifier, g_timestamp);
}

} // namespace

MdiFrame::MdiFrame(QSize size) : window(std::make_unique<QWidget>())
{
    options.init();
    options.ribbonMode = true;
    area = new QMdiArea(window.get());
    area->setGeometry(QRect(QPoint(0, 0), size));
    window->resize(size);
    window->show();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
}

MdiFrame::~MdiFrame()
{
    // Chart windows go before their area.
    qDeleteAll(area->viewport()->findChildren<QMdiSubWindow *>(Qt::FindDirectChildrenOnly));
}

QMdiSubWindow *MdiFrame::addChart(const QRect &geometry, int samples)
{
    MeasurementRecipe sweep;
    sweep.samples = bumpyTrace(samples);
    auto lv = loadMeasurement(sweep, dir, QStringLiteral("m%1.dat").arg(opened++));
    auto *frm = new TfPelochildFrm(nullptr, std::move(lv), &options, &host);
    QMdiSubWindow *sub = area->addSubWindow(frm);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    sub->setGeometry(geometry);
    area->setActiveSubWindow(sub);
    QApplication::processEvents();
    return sub;
}

TfPelochildFrm *MdiFrame::chartOf(QMdiSubWindow *sub) const
{
    return sub ? qobject_cast<TfPelochildFrm *>(sub->widget()) : nullptr;
}

void systemPress(QWidget *w, QPoint pos)
{
    send(w, pos, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, 1000);
    send(w, pos, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, 1);
}

void systemMove(QWidget *w, QPoint pos, bool leftDown)
{
    send(w, pos, leftDown ? Qt::LeftButton : Qt::NoButton, Qt::NoButton, QEvent::MouseMove, 5);
}

void systemRelease(QWidget *w, QPoint pos)
{
    send(w, pos, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, 1);
}

void systemDoubleClick(QWidget *w, QPoint pos)
{
    // One place on the screen, even when the first click moved or sized w.
    QWidget *top = w->window();
    const QPoint at = w->mapTo(top, pos);
    systemPress(top, at);
    systemRelease(top, at);
    send(top, at, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, 5);
    systemRelease(top, at);
}

void systemDrag(QWidget *w, QPoint from, QPoint to, bool keepDown)
{
    // Positions stay in w's coordinates as they were at the press, as a pointer held over the screen would.
    QWidget *top = w->window();
    const QPoint start = w->mapTo(top, from);
    const QPoint end = start + (to - from);
    systemPress(top, start);
    QPoint p = start;
    while (p != end) {
        const QPoint d = end - p;
        p += QPoint(std::clamp(d.x(), -8, 8), std::clamp(d.y(), -8, 8));
        systemMove(top, p, true);
    }
    if (!keepDown)
        systemRelease(top, end);
}

void waitFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    // One more round: a slow handler may have held the last one past the time, with timers due since.
    QApplication::processEvents();
}

} // namespace lumo::test
