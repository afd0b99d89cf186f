#pragma once
// Pointer input as the window system delivers it: the application finds the widget under the pointer and
// gives the focus by the widgets' focus policies, as for a real click.
#include <QEvent>
#include <QPointF>
#include <QWidget>
#include <QWindow>

// Exported by QtGui for test input: one pointer event for a top-level window.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace lumo::test {

// A left click at pos in w's coordinates. Clicks lie far enough apart in time never to make a double click.
inline void windowSystemClick(QWidget *w, QPoint pos)
{
    static int timestamp = 0;
    QWidget *top = w->window();
    QWindow *handle = top->windowHandle();
    if (!handle)
        return;
    const QPointF local = w->mapTo(top, pos);
    const QPointF global = w->mapToGlobal(pos);
    timestamp += 1000;
    qt_handleMouseEvent(handle, local, global, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, Qt::NoModifier,
                        timestamp);
    qt_handleMouseEvent(handle, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, timestamp + 1);
    qt_handleMouseEvent(handle, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, timestamp + 2);
}

} // namespace lumo::test
