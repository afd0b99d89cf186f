#pragma once
// Distance to fault from a frequency sweep with phase: the reflection over the cable's length, found by an
// inverse Fourier transform of S11 over the band.
//
// Band-pass mode transforms the band as it is. Low-pass mode needs frequencies that are the harmonics of the
// step (f, 2f, 3f, ... or 0, f, 2f, ...): the response is then extended to 0 Hz (extrapolated from the first
// two points when 0 Hz was not measured) and made real, which halves the resolution cell and keeps the sign
// of a reflection (an open reads positive, a short negative). The time t of each point becomes the distance
// d = c * vf * t / 2. The result is normalised so that a single total reflection reads 0 dB at its distance,
// and cable loss is compensated for the way there and back.
//
// The transform is sampled finely (eight points or more across the window's main lobe, the peaks placed
// between them by a parabola), and each point of the distance sweep holds the largest reflection of its cell,
// the half spacing either side of it: no point count and no position can hide or shrink a reflection.
#include "measurement/DtfWindow.h"
#include "measurement/Sweep.h"

#include <complex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

inline constexpr double speedOfLight = 299792458.0;
inline constexpr double maxDtfRangeM = 1e9; // longer than any cable; a distance sweep holds no more

enum class DtfMode { Auto, BandPass, LowPass };

// "auto", "bandpass", "lowpass" (any case, "band-pass" and "low-pass" too); nothing for other names.
std::optional<DtfMode> dtfModeFromName(std::string_view name);
std::string_view dtfModeName(DtfMode mode);

struct DtfOptions {
    double velocityFactor = 0.85;
    double lossDbPer100m = 0; // cable loss, one way
    double rangeM = 0;        // 0: the whole distance the frequency step allows
    int points = 1001;        // points of the distance sweep (2 to 65,535)
    DtfWindow window = DtfWindow::Kaiser;
    double kaiserBeta = 6;
    DtfMode mode = DtfMode::Auto; // auto: low-pass when the frequencies are harmonics of the step
};

// A peak of the finely sampled transform: where a reflection lies and how strong it is.
struct DtfReflection {
    double metres = 0;
    double returnLossDb = 0; // 20 log10 |Γ|
    bool negative = false;   // low-pass only: the response is negative there (a short rather than an open)
};

struct DtfResult {
    std::optional<Sweep> sweep; // a distance sweep: return loss in dB from 0 to the range
    double rangeM = 0;
    double maxRangeM = 0;   // the distance the frequency step allows before the response repeats
    double resolutionM = 0; // the window's main lobe, peak to first null
    bool lowPass = false;
    bool dcExtrapolated = false;            // low-pass: the 0 Hz point was extrapolated, not measured
    std::size_t transformSize = 0;          // points of the inverse transform, after zero padding
    double fineSpacingM = 0;                // distance between two points of the transform
    std::vector<DtfReflection> reflections; // every peak of the transform within the range, by distance
    std::vector<std::string> warnings;      // what the user should know about the result
    std::string error;                      // why there is no sweep
};

DtfResult distanceToFault(std::span<const double> frequencyHz, std::span<const std::complex<double>> s11,
                          const DtfOptions &options);

// One line naming how the transform was made: mode, 0 Hz, window, resolution and unambiguous range.
std::string dtfDescription(const DtfResult &result, const DtfOptions &options);
// The same in a few words that fit a sweep's subtitle (64 bytes): "band-pass, kaiser, res 0.123 m, max 127.4
// m".
std::string dtfBriefDescription(const DtfResult &result, const DtfOptions &options);

// The ".dat" distance sweep of a transform: velocity, loss, range and the source band in its header,
// opening in the return-loss view, with no limit, its subtitle saying how the transform was made. A band
// that a header field cannot hold is stored as 0 and named in `warnings`.
struct DtfMeasurement {
    std::optional<TLVFile> file;
    std::string error;
    std::vector<std::string> warnings;
};
DtfMeasurement measurementFromDtf(const DtfResult &result, std::span<const double> frequencyHz,
                                  const DtfOptions &options);

} // namespace lumo
