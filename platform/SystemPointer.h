#pragma once
// Where the pointer is and which buttons are held, asked of the window system at the moment of the call.
// While the window manager moves a top-level window it holds the pointer, so the program sees neither the
// moves nor the release; only the system knows whether the drag is still under way.
#include <QPoint>
#include <Qt>

namespace lumo {

struct PointerState {
    QPoint pos; // global, in device-independent pixels
    Qt::MouseButtons buttons;
};

// On X11 the server is asked; elsewhere the buttons are the last ones the program saw.
PointerState systemPointer();

} // namespace lumo
