#pragma once
// What the compared sweeps read at the chart window's current marker, for the marker table window.
#include <QString>

class TfPelochildFrm;

namespace lumo {

// One line per overlay ("label: -31.20 dB", or "label: out of its range") under a heading naming the marker
// and its position; empty when the chart compares nothing or has no current marker in use.
QString overlayReadings(const TfPelochildFrm &chart);

} // namespace lumo
