#pragma once
// Key presses for widget tests as a user makes them: first offered to the application's shortcuts, then,
// when no shortcut took the key, delivered to the focus widget.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Exported by QtGui for test input; it runs the shortcut map for the key and answers whether a shortcut
// took it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString &text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace lumo::test {

inline void pressKey(QWidget *target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                     const QString &text = {})
{
    QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : target;
    if (qt_sendShortcutOverrideEvent(receiver, 0, key, mods, text))
        return;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(receiver, &release);
}

} // namespace lumo::test
