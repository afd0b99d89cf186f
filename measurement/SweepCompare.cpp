/*
 * Reads one sweep at another's positions and subtracts the two. valueAt reads a single point,
 * alignTo calls it for each main position, and difference subtracts alignTo's result from the main
 * trace. A place the overlay does not reach travels through as nothing, then NaN, and never
 * becomes the peak.
 */
#include "measurement/SweepCompare.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumo {

std::span<const double> traceValues(const Sweep &sweep, SweepTrace trace)
{
    return trace == SweepTrace::Vswr ? std::span<const double>(sweep.vswr)
                                     : std::span<const double>(sweep.returnLoss);
}

std::optional<double> valueAt(const Sweep &sweep, SweepTrace trace, double x)
{
    const std::span<const double> values = traceValues(sweep, trace);
    const std::vector<double> &pos = sweep.positions;
    const std::size_t n = std::min(pos.size(), values.size());
    if (n == 0 || std::isnan(x))
        return std::nullopt;
    // Files of one range store its ends with rounding of their own (a stop frequency a few hertz short):
    // an end within a millionth of the span still meets the other sweep's end.
    const double tolerance = positionTolerance * (pos[n - 1] - pos.front());
    if (x < pos.front())
        return pos.front() - x <= tolerance ? std::optional<double>(values.front()) : std::nullopt;
    if (x > pos[n - 1])
        return x - pos[n - 1] <= tolerance ? std::optional<double>(values[n - 1]) : std::nullopt;
    // x lies within the range by now, so lower_bound finds an element and pos[i] can be read.
    const auto upper = std::lower_bound(pos.begin(), pos.begin() + static_cast<std::ptrdiff_t>(n), x);
    const auto i = static_cast<std::size_t>(upper - pos.begin());
    if (pos[i] == x || i == 0)
        return values[i];
    // Between 1.2 at 10 and 1.6 at 20, x = 15 gives t = 0.5 and the value 1.4.
    const double t = (x - pos[i - 1]) / (pos[i] - pos[i - 1]);
    return values[i - 1] + t * (values[i] - values[i - 1]);
}

std::vector<double> alignTo(const Sweep &main, const Sweep &overlay, SweepTrace trace)
{
    std::vector<double> out(main.positions.size(), std::numeric_limits<double>::quiet_NaN());
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (const std::optional<double> v = valueAt(overlay, trace, main.positions[i]))
            out[i] = *v;
    }
    return out;
}

SweepDifference difference(const Sweep &main, const Sweep &overlay, SweepTrace trace)
{
    SweepDifference d;
    d.values = alignTo(main, overlay, trace);
    const std::span<const double> own = traceValues(main, trace);
    // Below any absolute value, so the first sample that can be compared becomes the peak even at
    // a difference of 0; an equal later one does not replace it.
    double largest = -1;
    for (std::size_t i = 0; i < d.values.size(); ++i) {
        if (std::isnan(d.values[i]) || i >= own.size()) {
            d.values[i] = std::numeric_limits<double>::quiet_NaN();
            continue;
        }
        d.values[i] = own[i] - d.values[i];
        if (std::abs(d.values[i]) > largest) {
            largest = std::abs(d.values[i]);
            d.peak = i;
        }
    }
    return d;
}

} // namespace lumo
