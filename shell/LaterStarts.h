#pragma once
// The first instance's side of the single-instance channel: a hand-over with files queues them in the main
// window (they open from the event loop, see OpenQueue); one without files brings the window to the front.
class TfPeloViewerMainFrm;

namespace lumo {

class SingleInstance;

// Starts taking hand-overs for the window. False when the channel cannot listen (SingleInstance::problem()
// says why).
bool listenForLaterStarts(SingleInstance &instance, TfPeloViewerMainFrm &window);

} // namespace lumo
