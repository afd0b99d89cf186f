#pragma once
// The program entry in its order: elevation gate, single instance (a later start hands its arguments to the
// first and ends), DPI awareness, the main window and the marker table window, the event loop.

namespace lumo {

int runViewer(int argc, char **argv);

} // namespace lumo
