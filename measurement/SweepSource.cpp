/*
 * Builds the texts that describe a measurement's origin from its network data, the longer texts
 * extending the shorter ones.
 */
#include "measurement/SweepSource.h"

#include <cmath>
#include <cstdio>

namespace lumo {

std::string SweepSource::parameterName() const
{
    return port == 2 ? "S22" : "S11";
}

std::string SweepSource::formatText() const
{
    std::string text = "Touchstone";
    if (!touchstone)
        return text;
    text += touchstone->version >= 2 ? " 2.0" : " 1.x";
    text += ", " + parameterName();
    // An empty format is left out along with its comma.
    if (!touchstone->format.empty())
        text += ", " + touchstone->format;
    return text;
}

std::string SweepSource::impedanceText() const
{
    if (!touchstone)
        return {};
    char z0[32];
    // %g drops trailing zeros, so 50.0 prints as 50.
    std::snprintf(z0, sizeof z0, "%g", touchstone->z0);
    return std::string(z0) + " \u03a9";
}

std::string SweepSource::description() const
{
    const std::string impedance = impedanceText();
    return impedance.empty() ? formatText() : formatText() + ", " + impedance;
}

} // namespace lumo
