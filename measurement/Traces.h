#pragma once
// Deriving the VSWR and return-loss traces from the stored samples.
#include "measurement/TLVFileData.h"

#include <cstdint>
#include <span>

namespace lumo {

// VSWR of a reflection coefficient's magnitude |Γ| (the sign of a real Γ is ignored): (1 + |Γ|) / (1 - |Γ|).
// Infinite for |Γ| >= 1 (an open, a short, or uncalibrated data reflecting more than it receives); not a
// number when |Γ| is not a number. Every VSWR the program derives from a reflection comes from here.
double vswrFromReflection(double reflection);

// VSWR of a return-loss sample in dB (20 log10 |Γ|): (1 + e) / ((1 - e) + 1e-10) with e = 10^(s/20) in single
// precision while e < 1; infinite where e >= 1 or 10^(s/20) does not fit a single, as vswrFromReflection.
// A sample that is not a number gives 0.
double vswrFromReturnLoss(float sampleDb);

// Return loss in dB of a VSWR sample: 20 log10((v + 1) / (v - 1)) with single-precision steps; 0 where
// v - 1 is 0 or not a number, where the quotient is not positive, or on a floating-point fault.
double returnLossFromVswr(float sampleVswr);

// Smallest and largest value, strict comparisons from the first value; 0 and 0 when empty.
void computeRange(TLVFileData &trace);

// Builds both traces (values and ranges) for a sweep of the given dtfType. Other dtfType values give zeros.
void buildTraces(std::uint16_t dtfType, std::span<const float> samples, TLVFileData &vswr,
                 TLVFileData &dtf_rl);

} // namespace lumo
