#pragma once
// Frequencies as people read them: a number of up to six significant digits in Hz, kHz, MHz, GHz or THz.
#include <string>

namespace lumo {

// "433.92 MHz", "1.5 GHz", "100 kHz", "0 Hz"; the unit is the largest whose value is at least 1.
std::string frequencyText(double hz);

} // namespace lumo
