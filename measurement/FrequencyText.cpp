/*
 * Scales a frequency to the largest unit that fits and prints it.
 */
#include "measurement/FrequencyText.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace lumo {

std::string frequencyText(double hz)
{
    struct Unit {
        double scale;
        const char *name;
    };
    static constexpr std::array<Unit, 5> units{
        {{1e12, "THz"}, {1e9, "GHz"}, {1e6, "MHz"}, {1e3, "kHz"}, {1, "Hz"}}};
    // Stays Hz when no scale matches, as for 0 or 0.5.
    Unit unit = units.back();
    // Runs from the largest scale down: 433920000 first reaches 1e6, giving "433.92 MHz".
    for (const Unit &u : units) {
        if (std::abs(hz) >= u.scale) {
            unit = u;
            break;
        }
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.6g %s", hz / unit.scale, unit.name);
    return text;
}

} // namespace lumo
