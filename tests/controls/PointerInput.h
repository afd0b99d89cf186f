#pragma once
// Synthetic pointer, wheel and key input sent straight to a widget.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace lumo::test {

inline void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void mouseMove(QWidget *w, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

inline void mousePress(QWidget *w, QPoint pos)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}

inline void mouseRelease(QWidget *w, QPoint pos)
{
    sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

inline void mouseClick(QWidget *w, QPoint pos)
{
    mouseMove(w, pos);
    mousePress(w, pos);
    mouseRelease(w, pos);
}

// The event sequence of a double click: press, release, double click, release.
inline void mouseDoubleClick(QWidget *w, QPoint pos)
{
    mouseClick(w, pos);
    sendMouse(w, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
    mouseRelease(w, pos);
}

// One wheel notch: toward the user when `towardUser`, else away.
inline void wheelNotch(QWidget *w, QPoint pos, bool towardUser)
{
    QWheelEvent e(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, towardUser ? -120 : 120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

inline void enterWidget(QWidget *w, QPoint pos)
{
    QEnterEvent e(QPointF(pos), QPointF(w->mapTo(w->window(), pos)), QPointF(w->mapToGlobal(pos)));
    QApplication::sendEvent(w, &e);
}

inline void leaveWidget(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// A key typed as a press (with its text) and a release.
inline void typeKey(QWidget *w, int key, const QString &text = QString(),
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

inline void typeChar(QWidget *w, QChar c)
{
    typeKey(w, c.toUpper().unicode(), QString(c));
}

} // namespace lumo::test
