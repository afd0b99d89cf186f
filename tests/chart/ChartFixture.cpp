/*
 * Synthetic input is sent straight to a widget with sendEvent(), so its handlers have run when a
 * helper returns. A drag is composed of the single press, move and release steps, with one stop
 * halfway. whenModal() has to be called before the action that opens a dialog, since exec() blocks
 * the caller and the timer fires inside its event loop.
 */
#include "ChartFixture.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <cstring>

namespace lumo::test {

void press(QWidget *w, QPoint p, Qt::MouseButton button)
{
    QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void move(QWidget *w, QPoint p, Qt::MouseButtons buttons)
{
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void release(QWidget *w, QPoint p, Qt::MouseButton button)
{
    QMouseEvent e(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void drag(QWidget *w, QPoint from, QPoint to)
{
    press(w, from);
    move(w, (from + to) / 2);
    move(w, to);
    release(w, to);
}

bool wheel(QWidget *w, QPoint p, int delta)
{
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // Events start out accepted; clearing the flag makes the answer depend on the handler.
    e.ignore();
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

void paint(TfPelochildFrm &w)
{
    w.grab();
}

void whenModal(std::function<void(QWidget *)> fn)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fn] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped before fn runs, so an event loop inside fn cannot trigger it again.
            timer->stop();
            timer->deleteLater();
            fn(modal);
        }
    });
    timer->start();
}

} // namespace lumo::test
