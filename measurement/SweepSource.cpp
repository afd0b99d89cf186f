#include "measurement/SweepSource.h"

#include <cmath>
#include <cstdio>

namespace lumo {

std::string SweepSource::parameterName() const
{
    return port == 2 ? "S22" : "S11";
}

std::string SweepSource::description() const
{
    std::string text = "Touchstone";
    if (!touchstone)
        return text;
    text += touchstone->version >= 2 ? " 2.0" : " 1.x";
    text += ", " + parameterName();
    if (!touchstone->format.empty())
        text += ", " + touchstone->format;
    char z0[32];
    std::snprintf(z0, sizeof z0, "%g", touchstone->z0);
    text += std::string(", ") + z0 + " \u03a9";
    return text;
}

} // namespace lumo
