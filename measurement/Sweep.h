#pragma once
// A sweep as the chart draws it: a value of each trace at each position on the x axis. Both file kinds
// produce it: a ".dat" measurement (evenly spaced samples across its range) and a Touchstone file (samples
// at their own frequencies, any spacing). Positions are metres on a distance sweep and MHz on a frequency
// sweep, the units the axis, markers and tables show.
#include "measurement/TLVFile.h"
#include "measurement/TouchstoneData.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lumo {

enum class SweepDomain { Distance, Frequency };

struct Sweep {
    SweepDomain domain = SweepDomain::Frequency;
    std::vector<double> positions;  // strictly increasing
    std::vector<double> returnLoss; // dB; 0 is total reflection, lower values are a better match
    std::vector<double> vswr;
    // The return loss of a ".dat" frequency sweep is derived from its VSWR as a positive number (a larger
    // value is the better match); other sweeps have 20 log10 |Γ| as above.
    bool returnLossPositive = false;

    std::size_t size() const { return positions.size(); }
    // True when every position lies within `tolerance` steps of an even grid from the first to the last.
    bool evenlySpaced(double tolerance = 0.01) const;
};

// The sweep of a measurement: sample i at i/(N-1) of its range (0 to the swept distance, or the
// frequency span); a measurement read from a Touchstone file at its own frequencies. Measurements that are
// neither sweep kind give a distance sweep over their distance.
Sweep sweepFromMeasurement(const TLVFile &file);

// The sweep of S11 (port 1) or S22 (port 2, two-port files) of a Touchstone file.
Sweep sweepFromTouchstone(const TouchstoneData &data, int port = 1);

// The index of the position nearest to x among strictly increasing positions; nothing when x is not a
// number or lies more than half a step beyond the first or last position.
std::optional<std::size_t> nearestPosition(std::span<const double> positions, double x);

// The other sweep with its return loss in main's sign convention, so that both are drawn and compared on one
// scale.
Sweep withReturnLossOf(Sweep other, const Sweep &main);

// Return loss in dB of a reflection coefficient's magnitude; -200 dB for no reflection at all.
double returnLossFromMagnitude(double magnitude);

// A measurement file holding a frequency or distance sweep, when its record can: evenly spaced, at most
// 65,535 points, a frequency span below 2^32 Hz; otherwise `reason` says why not.
struct MeasurementFit {
    std::optional<TLVFile> file;
    std::string reason;
};
MeasurementFit measurementFromSweep(const Sweep &sweep);

} // namespace lumo
