/*
 * Builds mouse events by hand and delivers them synchronously, so a test can check their effect as
 * soon as the call returns. The press, release, move and click helpers go through one sender, and
 * a click moves first so that hot tracking is up to date before the button goes down.
 */
#pragma once
// Synthetic pointer input and pixel probes for the ribbon tests.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

namespace lumo::test {

inline void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt reports the buttons held after the event: a press includes its own button, a release does
    // not.
    const Qt::MouseButtons buttons =
        (type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) ? Qt::MouseButtons() : button;
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), b, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void press(QWidget *w, QPoint pos)
{
    sendMouse(w, QEvent::MouseButtonPress, pos);
}

inline void release(QWidget *w, QPoint pos)
{
    sendMouse(w, QEvent::MouseButtonRelease, pos);
}

inline void moveTo(QWidget *w, QPoint pos)
{
    sendMouse(w, QEvent::MouseMove, pos);
}

inline void click(QWidget *w, QPoint pos)
{
    moveTo(w, pos);
    press(w, pos);
    release(w, pos);
}

inline QColor pixel(QWidget *w, QPoint pos)
{
    return w->grab().toImage().pixelColor(pos);
}

} // namespace lumo::test
