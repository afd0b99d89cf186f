#pragma once
// The fault table of a sweep: the local peaks of its reflection at or above a threshold, with the usual
// reflection figures of each. The threshold is a magnitude in dB: 30 and -30 both list reflections at or
// above -30 dB (return loss 30 dB or less), whichever sign the file's return-loss trace is stored in.
#include <cstddef>
#include <span>
#include <vector>

class TLVFile;

namespace lumo {

inline constexpr double defaultFaultThresholdDb = -30;
// A peak of a frequency sweep is listed only when it stands out by this much (dB of reflection) from the
// trace around it.
inline constexpr double faultProminenceDb = 3;

struct Fault {
    std::size_t index = 0;   // sample number
    double x = 0;            // metres or MHz
    double returnLoss = 0;   // dB, -20 log10 |Γ|: positive, larger is the better match
    double vswr = 0;         // as the VSWR trace shows it
    double reflection = 0;   // |Γ|
    double mismatchLoss = 0; // dB, -10 log10(1 - |Γ|²); not a number when |Γ| >= 1
};

// Local maxima of values at or above floor, by sample number. A plateau counts once, at its first sample;
// the first and last samples count when their one neighbour is lower. Peaks fewer than three samples apart
// are merged into the highest of them (the first of equals). Values that are not numbers are never peaks
// and count as lower than their neighbours.
std::vector<std::size_t> peaksAtOrAbove(std::span<const double> values, double floor);

// Prominence of each value as a peak, as in topography: how far it stands above the higher of the lowest
// values on each side between it and a higher value (or the end of the values; a side with no values does not
// count; 0 with none on either side). Values that are not numbers are passed over, and have not a number as
// theirs. Linear in the number of values.
std::vector<double> peakProminences(std::span<const double> values);

// |Γ| of a return loss in dB (0 dB total reflection, negative better): 10^(rl/20).
double reflectionFromReturnLoss(double returnLossDb);
// |Γ| of a VSWR: (v - 1) / (v + 1); 1 for an infinite VSWR.
double reflectionFromVswr(double vswr);
// -10 log10(1 - |Γ|²); not a number when |Γ| >= 1.
double mismatchLoss(double reflection);

// Distance sweeps: the peaks of the reflection (20 log10 |Γ|) at or above -|thresholdDb|. Frequency sweeps:
// the peaks of the VSWR trace whose reflection is at or above -|thresholdDb| and whose prominence in dB of
// reflection is at least faultProminenceDb, so that the ripple of a clean match is not listed. Listed in
// sample order.
std::vector<Fault> faultTable(const TLVFile &file, double thresholdDb = defaultFaultThresholdDb);

} // namespace lumo
