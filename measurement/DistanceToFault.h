#pragma once
// Distance to fault from a frequency sweep with phase: the reflection over the cable's length, found by an
// inverse Fourier transform of S11 over the band.
//
// Band-pass mode transforms the band as it is; low-pass mode is used when the frequencies are the
// harmonics of the first (f, 2f, 3f, ...): the response is then extended to 0 Hz and made real, which
// halves the resolution cell. The time t of each point becomes the distance d = c * vf * t / 2. The result
// is normalised so that a single total reflection reads 0 dB at its distance, and cable loss is
// compensated for the way there and back.
#include "measurement/DtfWindow.h"
#include "measurement/Sweep.h"

#include <complex>
#include <optional>
#include <span>
#include <string>

namespace lumo {

inline constexpr double speedOfLight = 299792458.0;

struct DtfOptions {
    double velocityFactor = 0.85;
    double lossDbPer100m = 0; // cable loss, one way
    double rangeM = 0;        // 0: the whole distance the frequency step allows
    int points = 1001;        // points of the distance sweep (2 to 65,535)
    DtfWindow window = DtfWindow::Kaiser;
    double kaiserBeta = 6;
};

struct DtfResult {
    std::optional<Sweep> sweep; // a distance sweep: return loss in dB from 0 to the range
    double rangeM = 0;
    double maxRangeM = 0;   // the distance the frequency step allows before the response repeats
    double resolutionM = 0; // the window's main lobe, peak to first null
    bool lowPass = false;
    std::size_t transformSize = 0; // points of the inverse transform, after zero padding
    std::string error;             // why there is no sweep
};

DtfResult distanceToFault(std::span<const double> frequencyHz, std::span<const std::complex<double>> s11,
                          const DtfOptions &options);

// The ".dat" distance sweep of a transform: velocity, loss, range and the source band in its header,
// opening in the return-loss view, with no limit.
TLVFile measurementFromDtf(const DtfResult &result, std::span<const double> frequencyHz,
                           const DtfOptions &options);

} // namespace lumo
