#pragma once
// Turns the system's polite termination requests (SIGTERM, SIGINT, SIGHUP) into a call on the event loop, so
// that the program can close its main window normally (and save its configuration) instead of dying.
#include <functional>

namespace lumo {

// Installs the handlers once; onRequest runs on the thread of the event loop that calls it.
void onTerminationRequest(std::function<void()> onRequest);

} // namespace lumo
