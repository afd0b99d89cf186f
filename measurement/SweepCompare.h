#pragma once
// Comparing sweeps by position: another visit's trace read at the main sweep's positions (metres or MHz), so
// sweeps of different length, range or point count line up; and the difference of two sweeps there.
#include "measurement/Sweep.h"

#include <optional>
#include <span>
#include <vector>

namespace lumo {

enum class SweepTrace { ReturnLoss, Vswr };

std::span<const double> traceValues(const Sweep &sweep, SweepTrace trace);

// How far beyond its first or last position, as a share of its span, a sweep is still read at that end.
inline constexpr double positionTolerance = 1e-6;

// The trace at position x, linear between the two samples around it; the end sample within
// positionTolerance of the span beyond either end; nothing farther outside the sweep's range.
std::optional<double> valueAt(const Sweep &sweep, SweepTrace trace, double x);

// The overlay's trace at each of the main sweep's positions; NaN where the overlay does not reach.
std::vector<double> alignTo(const Sweep &main, const Sweep &overlay, SweepTrace trace);

struct SweepDifference {
    std::vector<double> values; // main minus overlay at the main positions; NaN where they do not overlap
    std::optional<std::size_t> peak; // the main sample of the largest absolute change
};

SweepDifference difference(const Sweep &main, const Sweep &overlay, SweepTrace trace);

} // namespace lumo
