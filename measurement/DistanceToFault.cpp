#include "measurement/DistanceToFault.h"

#include "measurement/TLVFile.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace lumo {
namespace {

constexpr std::size_t minTransform = 4096;
constexpr std::size_t maxTransform = std::size_t{1} << 22;
constexpr double spacingTolerance = 0.01; // of a step

struct FftwFree {
    void operator()(void *p) const { fftw_free(p); }
};
using ComplexBuffer = std::unique_ptr<fftw_complex[], FftwFree>;

std::size_t nextPowerOfTwo(double n)
{
    std::size_t p = 1;
    while (static_cast<double>(p) < n && p < maxTransform)
        p <<= 1;
    return p;
}

bool evenlySpaced(std::span<const double> f, double step)
{
    for (std::size_t i = 1; i < f.size(); ++i) {
        if (std::abs(f[i] - (f[0] + step * static_cast<double>(i))) > spacingTolerance * step)
            return false;
    }
    return true;
}

// The inverse transform of `a` zero-padded to `m` bins, as (re, im) pairs; low-pass folds the spectrum into
// a real response h = a0 + 2 Re(sum over k >= 1), which is 2 Re(bin) - a0 of the plain transform.
ComplexBuffer inverseTransform(std::span<const std::complex<double>> a, std::size_t m, bool lowPass)
{
    ComplexBuffer buffer(static_cast<fftw_complex *>(fftw_malloc(sizeof(fftw_complex) * m)));
    fftw_plan plan =
        fftw_plan_dft_1d(static_cast<int>(m), buffer.get(), buffer.get(), FFTW_BACKWARD, FFTW_ESTIMATE);
    std::fill_n(&buffer[0][0], 2 * m, 0.0);
    for (std::size_t k = 0; k < a.size(); ++k) {
        buffer[k][0] = a[k].real();
        buffer[k][1] = a[k].imag();
    }
    fftw_execute(plan);
    fftw_destroy_plan(plan);
    if (lowPass) {
        const double a0 = a.empty() ? 0.0 : a[0].real();
        for (std::size_t i = 0; i < m; ++i) {
            buffer[i][0] = 2 * buffer[i][0] - a0;
            buffer[i][1] = 0;
        }
    }
    return buffer;
}

double magnitudeAt(const ComplexBuffer &bins, std::size_t i)
{
    return std::sqrt(bins[i][0] * bins[i][0] + bins[i][1] * bins[i][1]);
}

} // namespace

DtfResult distanceToFault(std::span<const double> frequencyHz, std::span<const std::complex<double>> s11,
                          const DtfOptions &options)
{
    DtfResult result;
    const std::size_t n = std::min(frequencyHz.size(), s11.size());
    if (n < 2) {
        result.error = "distance to fault needs at least 2 frequencies";
        return result;
    }
    if (!(options.velocityFactor > 0 && options.velocityFactor <= 1)) {
        result.error = "the velocity factor must lie above 0 and at most 1";
        return result;
    }
    if (options.points < 2 || options.points > 65535) {
        result.error = "the distance sweep needs 2 to 65535 points";
        return result;
    }
    if (!std::isfinite(options.lossDbPer100m) || options.lossDbPer100m < 0) {
        result.error = "the cable loss must be 0 dB/100 m or more";
        return result;
    }
    const double step = (frequencyHz[n - 1] - frequencyHz[0]) / static_cast<double>(n - 1);
    if (!(step > 0) || !evenlySpaced(frequencyHz.first(n), step)) {
        result.error = "distance to fault needs evenly spaced frequencies";
        return result;
    }
    result.lowPass = std::abs(frequencyHz[0] - step) <= spacingTolerance * step;
    const double metresPerSecond = speedOfLight * options.velocityFactor / 2; // there and back
    result.maxRangeM = metresPerSecond / step;
    result.rangeM = options.rangeM > 0 ? options.rangeM : result.maxRangeM;
    if (!std::isfinite(result.rangeM) || result.rangeM > result.maxRangeM * (1 + 1e-9)) {
        result.error = "the range lies beyond the " + std::to_string(result.maxRangeM) +
                       " m that this sweep's frequency step allows";
        return result;
    }

    // The spectrum, windowed: band-pass takes the band as it is; low-pass adds 0 Hz (extrapolated, real)
    // and tapers with the falling half of a window twice as long.
    std::vector<std::complex<double>> a;
    double weightSum = 0;
    double bandwidth = 0;
    if (result.lowPass) {
        const std::vector<double> w = windowWeights(options.window, 2 * n + 1, options.kaiserBeta);
        a.resize(n + 1);
        a[0] = (2.0 * s11[0] - s11[1]).real() * w[n];
        for (std::size_t k = 1; k <= n; ++k)
            a[k] = s11[k - 1] * w[n + k];
        weightSum = w[n] + 2 * std::accumulate(w.begin() + static_cast<std::ptrdiff_t>(n) + 1, w.end(), 0.0);
        bandwidth = 2 * frequencyHz[n - 1];
    } else {
        const std::vector<double> w = windowWeights(options.window, n, options.kaiserBeta);
        a.resize(n);
        for (std::size_t k = 0; k < n; ++k)
            a[k] = s11[k] * w[k];
        weightSum = std::accumulate(w.begin(), w.end(), 0.0);
        bandwidth = step * static_cast<double>(n);
    }
    result.resolutionM = metresPerSecond * mainLobeHalfWidth(options.window, options.kaiserBeta) / bandwidth;

    // Zero padding: at least 4096 points, at least the spectrum, and two bins for each output point.
    const double outputSpacing = result.rangeM / (options.points - 1);
    const double binsWanted = 2 * result.maxRangeM / outputSpacing;
    const std::size_t m = nextPowerOfTwo(
        std::max({static_cast<double>(minTransform), static_cast<double>(a.size()), binsWanted}));
    if (m < a.size()) {
        result.error = "the sweep has too many points for the transform";
        return result;
    }
    result.transformSize = m;
    const ComplexBuffer bins = inverseTransform(a, m, result.lowPass);

    // Each point reads the magnitude between its two bins; the loss comes back as a factor that grows by
    // the same step from point to point.
    const double binMetres = result.maxRangeM / static_cast<double>(m);
    const auto points = static_cast<std::size_t>(options.points);
    const double spacing = result.rangeM / static_cast<double>(points - 1);
    const double lossStep = std::pow(10.0, 2 * options.lossDbPer100m * spacing / 100 / 20);
    double lossFactor = 1 / weightSum;
    Sweep sweep;
    sweep.domain = SweepDomain::Distance;
    sweep.positions.resize(points);
    sweep.returnLoss.resize(points);
    sweep.vswr.resize(points);
    for (std::size_t p = 0; p < points; ++p, lossFactor *= lossStep) {
        const double d = spacing * static_cast<double>(p);
        const double bin = d / binMetres;
        const auto i = std::min(static_cast<std::size_t>(bin), m - 1);
        const double frac = bin - static_cast<double>(i);
        const double x = magnitudeAt(bins, i) * (1 - frac) + magnitudeAt(bins, (i + 1) % m) * frac;
        const double gamma = std::min(x * lossFactor, 1.0);
        sweep.positions[p] = d;
        sweep.returnLoss[p] = returnLossFromMagnitude(gamma);
        sweep.vswr[p] = (1 + gamma) / ((1 - gamma) + 1e-10);
    }
    result.sweep = std::move(sweep);
    return result;
}

TLVFile measurementFromDtf(const DtfResult &result, std::span<const double> frequencyHz,
                           const DtfOptions &options)
{
    TLVFile file = *measurementFromSweep(*result.sweep).file;
    TLVDataHeader &h = file.dataHeader;
    const double first = frequencyHz.empty() ? 0 : frequencyHz.front();
    const double last = frequencyHz.empty() ? 0 : frequencyHz.back();
    const auto clamp32 = [](double v) {
        return static_cast<std::uint32_t>(std::llround(std::clamp(v, 0.0, 4294967295.0)));
    };
    h.centerFreq = clamp32((first + last) / 2 / 1e3);
    h.span = clamp32(last - first);
    h.resolutionFreq =
        clamp32(frequencyHz.size() > 1 ? (last - first) / static_cast<double>(frequencyHz.size() - 1) : 0);
    h.relativeVelocity = static_cast<std::uint16_t>(std::lround(options.velocityFactor * 1000));
    h.cableLoss = static_cast<std::uint16_t>(
        std::lround(std::min(options.lossDbPer100m * 10, 65535.0))); // thousandths of dB/m
    h.resolutionDistance = clamp32(result.resolutionM * 10000);
    file.header2 = TLVFileHeader2::derive(file.header, file.dataHeader);
    return file;
}

} // namespace lumo
