#pragma once
// The fault table of a sweep: the local peaks of its reflection at or above a threshold, with the usual
// reflection figures of each.
#include <cstddef>
#include <span>
#include <vector>

class TLVFile;

namespace lumo {

inline constexpr double defaultFaultThresholdDb = -30;

struct Fault {
    std::size_t index = 0;   // sample number
    double x = 0;            // metres or MHz
    double returnLoss = 0;   // dB, as the return-loss trace shows it
    double vswr = 0;         // as the VSWR trace shows it
    double reflection = 0;   // |Γ|
    double mismatchLoss = 0; // dB, -10 log10(1 - |Γ|²); not a number when |Γ| >= 1
};

// Local maxima of values at or above floor, by sample number. A plateau counts once, at its first sample;
// the first and last samples count when their one neighbour is lower. Peaks fewer than three samples apart
// are merged into the highest of them (the first of equals). Values that are not numbers are never peaks
// and count as lower than their neighbours.
std::vector<std::size_t> peaksAtOrAbove(std::span<const double> values, double floor);

// |Γ| of a return loss in dB (0 dB total reflection, negative better): 10^(rl/20).
double reflectionFromReturnLoss(double returnLossDb);
// |Γ| of a VSWR: (v - 1) / (v + 1).
double reflectionFromVswr(double vswr);
// -10 log10(1 - |Γ|²); not a number when |Γ| >= 1.
double mismatchLoss(double reflection);

// Distance sweeps: the peaks of the return-loss trace at or above thresholdDb. Frequency sweeps: the peaks of
// the VSWR trace whose reflection is at or above that of thresholdDb. Listed in sample order.
std::vector<Fault> faultTable(const TLVFile &file, double thresholdDb = defaultFaultThresholdDb);

} // namespace lumo
