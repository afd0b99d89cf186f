/*
 * Turns an evenly spaced frequency sweep of complex reflections into a sweep over distance, and
 * that into a measurement file. distanceToFault first rejects unusable options and samples, then
 * picks the mode, weights the band, pads and inverse-transforms it, and scales the bins to
 * reflection magnitudes. One list of peaks, placed between the bins, feeds both the output cells
 * and the reported reflections. The result carries either a sweep or an error text. The
 * description functions and measurementFromDtf read that result afterwards, and need the options
 * and frequencies that produced it.
 */
#include "measurement/DistanceToFault.h"

#include "measurement/TLVFile.h"
#include "measurement/Traces.h"

#include <fftw3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>

namespace lumo {
namespace {

constexpr std::size_t minTransform = 4096;
// The cap also keeps the size within the int that the FFTW planner takes.
constexpr std::size_t maxTransform = std::size_t{1} << 22;
constexpr double spacingTolerance = 0.01; // of a step
constexpr double pointsPerLobe = 8;       // transform points per 1 / bandwidth

// Memory from fftw_malloc has to go back through fftw_free; the default deleter would call
// delete[] on it.
struct FftwFree {
    void operator()(void *p) const { fftw_free(p); }
};
using ComplexBuffer = std::unique_ptr<fftw_complex[], FftwFree>;

// Doubles from 1 until n is reached, so 8008 gives 8192. The cap can leave the result below n,
// which is why distanceToFault compares it with the spectrum's size afterwards.
std::size_t nextPowerOfTwo(double n)
{
    std::size_t p = 1;
    while (static_cast<double>(p) < n && p < maxTransform)
        p <<= 1;
    return p;
}

// Measures each point against the ideal grid from f[0], not against its neighbour, so small errors
// of the same sign cannot add up unnoticed along the sweep. With a step of 1 MHz a point may be
// off by 10 kHz.
bool evenlySpaced(std::span<const double> f, double step)
{
    for (std::size_t i = 1; i < f.size(); ++i) {
        if (std::abs(f[i] - (f[0] + step * static_cast<double>(i))) > spacingTolerance * step)
            return false;
    }
    return true;
}

std::string metresText(double metres, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f m", decimals, metres);
    return buffer;
}

// The windowed one-sided spectrum and what the normalisation and resolution need of it.
struct Spectrum {
    std::vector<std::complex<double>> a;
    // What a total reflection adds up to at its own distance; dividing by it brings that peak to
    // 1.
    double weightSum = 0;
    double bandwidth = 0; // Hz
};

// Complex weights stay complex here, so the transform yields a magnitude without a sign. The
// bandwidth counts n steps, not n - 1, since each sample stands for one step of the band.
Spectrum bandPassSpectrum(std::span<const std::complex<double>> s11, double step, const DtfOptions &o)
{
    const std::size_t n = s11.size();
    const std::vector<double> w = windowWeights(o.window, n, o.kaiserBeta);
    Spectrum s;
    s.a.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        s.a[k] = s11[k] * w[k];
    s.weightSum = std::accumulate(w.begin(), w.end(), 0.0);
    s.bandwidth = step * static_cast<double>(n);
    return s;
}

// Harmonics 1 … h of the step, with 0 Hz in front (measured, or extrapolated from the first two harmonics),
// tapered by the falling half of a window twice as long.
Spectrum lowPassSpectrum(std::span<const std::complex<double>> s11, double step, bool dcMeasured,
                         const DtfOptions &o)
{
    // After this, harmonics[0] is the first harmonic in both cases, so the loop below needs no
    // distinction.
    const std::span<const std::complex<double>> harmonics = dcMeasured ? s11.subspan(1) : s11;
    const std::size_t h = harmonics.size();
    // The window is centred on 0 Hz at index h, as if the negative frequencies were present too.
    // With h = 2 it has five weights, of which w[2], w[3] and w[4] are used.
    const std::vector<double> w = windowWeights(o.window, 2 * h + 1, o.kaiserBeta);
    Spectrum s;
    s.a.resize(h + 1);
    // A straight line through the first two harmonics, so this branch needs at least two samples:
    // 0.9 and 0.8 extrapolate to 1.0.
    const std::complex<double> dc = dcMeasured ? s11[0] : 2.0 * s11[0] - s11[1];
    // The imaginary part is dropped because a real time response has a real value at 0 Hz.
    s.a[0] = dc.real() * w[h];
    for (std::size_t k = 1; k <= h; ++k)
        s.a[k] = harmonics[k - 1] * w[h + k];
    // Harmonics above 0 Hz count twice, for their mirrored negative frequencies, which matches the
    // folding in inverseTransform. A rectangular window with h = 2 sums to 1 + 2 * 2 = 5.
    s.weightSum = w[h] + 2 * std::accumulate(w.begin() + static_cast<std::ptrdiff_t>(h) + 1, w.end(), 0.0);
    s.bandwidth = 2 * step * static_cast<double>(h);
    return s;
}

// The inverse transform of `a` zero-padded to `m` bins: the magnitude of each bin and, for low-pass, its
// sign. Low-pass folds the spectrum into a real response h = a0 + 2 Re(sum over k >= 1), which is
// 2 Re(bin) - a0 of the plain transform.
struct Response {
    std::vector<double> magnitude;
    std::vector<bool> negative;
};

// Works in place and needs a.size() <= m, which the caller checks. FFTW's backward transform is
// not divided by m, so the bins are plain sums and FineResponse applies the scale.
Response inverseTransform(std::span<const std::complex<double>> a, std::size_t m, bool lowPass)
{
    ComplexBuffer buffer(static_cast<fftw_complex *>(fftw_malloc(sizeof(fftw_complex) * m)));
    if (!buffer)
        throw std::bad_alloc();
    fftw_plan plan =
        fftw_plan_dft_1d(static_cast<int>(m), buffer.get(), buffer.get(), FFTW_BACKWARD, FFTW_ESTIMATE);
    // fftw_malloc leaves the memory uninitialised, so this clears all m bins as 2 * m doubles;
    // those beyond the spectrum stay zero and form the padding. It comes after planning, since an
    // FFTW planner may in general overwrite its arrays.
    std::fill_n(&buffer[0][0], 2 * m, 0.0);
    for (std::size_t k = 0; k < a.size(); ++k) {
        buffer[k][0] = a[k].real();
        buffer[k][1] = a[k].imag();
    }
    fftw_execute(plan);
    fftw_destroy_plan(plan);
    Response r;
    r.magnitude.resize(m);
    if (lowPass) {
        r.negative.resize(m);
        const double a0 = a.empty() ? 0.0 : a[0].real();
        for (std::size_t i = 0; i < m; ++i) {
            // For a = {1, 1, 1} bin 0 holds 3, and 2 * 3 - 1 = 5 equals the weight sum of that
            // spectrum.
            const double v = 2 * buffer[i][0] - a0;
            r.magnitude[i] = std::abs(v);
            r.negative[i] = v < 0;
        }
    } else {
        for (std::size_t i = 0; i < m; ++i)
            r.magnitude[i] = std::hypot(buffer[i][0], buffer[i][1]);
    }
    return r;
}

// The transform's bins as reflections over distance: bin i lies at i * binMetres (the last bins, at
// negative time, wrap round to just before 0 m), scaled to |Γ| and with the cable's loss restored. Each bin
// from just before 0 m to just beyond `lastMetres` is worked out once, for the peaks and the cells alike.
class FineResponse {
public:
    // Keeps a reference to the response, which must outlive this object. The loss is for the round
    // trip in dB per metre.
    FineResponse(const Response &response, double binMetres, double scale, double lossDbPerMetre,
                 double lastMetres)
        : binMetres(binMetres), m_response(response)
    {
        const auto m = static_cast<std::ptrdiff_t>(response.magnitude.size());
        // Two bins beyond the last one asked for: finePeaks reads the right neighbour of its last
        // bin, and cellMaxima interpolates towards the bin after the range's end, which can be bin
        // m + 1 when the range is the full unambiguous distance.
        const auto last = static_cast<std::ptrdiff_t>(
            std::min(static_cast<double>(m - 1), std::floor(lastMetres / binMetres)) + 2);
        m_values.reserve(static_cast<std::size_t>(last + 2));
        for (std::ptrdiff_t i = -1; i <= last; ++i) {
            const double v = response.magnitude[wrapped(i)] * scale;
            // At 0.2 dB/m a bin at 50 m is raised by 10 dB, a factor of about 3.16. Negative
            // distances count as 0 m, so the bin before the start is not attenuated.
            m_values.push_back(lossDbPerMetre == 0
                                   ? v
                                   : v * std::pow(10.0, lossDbPerMetre * std::max(0.0, metresOf(i)) / 20));
        }
    }

    const double binMetres;

    std::size_t size() const { return m_response.magnitude.size(); }
    double metresOf(std::ptrdiff_t i) const { return static_cast<double>(i) * binMetres; }
    // Valid from bin -1 to the last one worked out, without a bounds check; the offset of 1 makes
    // room for bin -1.
    double at(std::ptrdiff_t i) const { return m_values[static_cast<std::size_t>(i + 1)]; }
    bool negativeAt(std::ptrdiff_t i) const
    {
        return !m_response.negative.empty() && m_response.negative[wrapped(i)];
    }

private:
    std::size_t wrapped(std::ptrdiff_t i) const
    {
        const auto m = static_cast<std::ptrdiff_t>(size());
        // The remainder of a negative number is negative in C++, hence the second step: with m =
        // 4096, bin -1 becomes 4095 and bin 4097 becomes 1.
        return static_cast<std::size_t>(((i % m) + m) % m);
    }

    const Response &m_response;
    std::vector<double> m_values; // bins -1 … the last one needed
};

// The peaks of the fine response from 0 m up to `last`, each placed between its bins by a parabola through
// the peak bin and its two neighbours.
std::vector<DtfReflection> finePeaks(const FineResponse &fine, double last)
{
    std::vector<DtfReflection> peaks;
    const auto end = static_cast<std::ptrdiff_t>(
        std::min(static_cast<double>(fine.size() - 1), std::floor(last / fine.binMetres)));
    double left = fine.at(-1);
    double here = fine.at(0);
    for (std::ptrdiff_t i = 0; i <= end; ++i) {
        const double right = fine.at(i + 1);
        // The unequal comparisons count a flat top once, at its last bin.
        if (here >= left && here > right) {
            const double curvature = left - 2 * here + right;
            // The vertex of the parabola, in bins from the peak. For 0.6, 1.0, 0.8 the curvature
            // is -0.6, the offset 0.167 towards the larger neighbour and the top 1.008, which is
            // then held to 1.
            const double offset = curvature < 0 ? 0.5 * (left - right) / curvature : 0.0;
            const double top = here - 0.25 * (left - right) * offset;
            const double metres = fine.metresOf(i) + offset * fine.binMetres;
            // A vertex just before 0 m is left out of the list, but bin 0 itself still counts in
            // cellMaxima.
            if (metres >= 0 && metres <= last)
                peaks.push_back({metres, returnLossFromMagnitude(std::min(top, 1.0)), fine.negativeAt(i)});
        }
        left = here;
        here = right;
    }
    return peaks;
}

// Each output point holds the largest reflection of its cell, the half spacing either side of it: the bins
// of the cell, the response between the bins at the point itself, and every peak that lies in the cell.
std::vector<double> cellMaxima(const FineResponse &fine, std::span<const DtfReflection> peaks,
                               std::size_t points, double spacing)
{
    std::vector<double> cell(points, 0.0);
    for (std::size_t p = 0; p < points; ++p) {
        // Starts with the value interpolated at the point itself, because with closely spaced
        // points a cell may contain no bin at all.
        const double bin = spacing * static_cast<double>(p) / fine.binMetres;
        const auto i = static_cast<std::ptrdiff_t>(std::floor(bin));
        const double frac = bin - static_cast<double>(i);
        cell[p] = fine.at(i) * (1 - frac) + fine.at(i + 1) * frac;
    }
    const double lastMetres = spacing * (static_cast<double>(points) - 0.5);
    const auto lastBin = static_cast<std::ptrdiff_t>(
        std::min(static_cast<double>(fine.size() - 1), std::floor(lastMetres / fine.binMetres)));
    for (std::ptrdiff_t i = 0; i <= lastBin; ++i) {
        // Rounding to the nearest point assigns the cell: with a spacing of 0.1 m, a bin at 0.26 m
        // goes to point 3. What rounds past the final point is skipped.
        const auto p = static_cast<std::size_t>(std::llround(fine.metresOf(i) / spacing));
        if (p < points)
            cell[p] = std::max(cell[p], fine.at(i));
    }
    for (const DtfReflection &peak : peaks) {
        const auto p = static_cast<std::size_t>(std::llround(peak.metres / spacing));
        // Peaks carry decibels, so they are turned back into a magnitude before the comparison.
        if (p < points)
            cell[p] = std::max(cell[p], std::pow(10.0, peak.returnLossDb / 20));
    }
    return cell;
}

Sweep distanceSweep(std::span<const double> cells, double spacing)
{
    Sweep sweep;
    sweep.domain = SweepDomain::Distance;
    sweep.positions.resize(cells.size());
    sweep.returnLoss.resize(cells.size());
    sweep.vswr.resize(cells.size());
    for (std::size_t p = 0; p < cells.size(); ++p) {
        // Restoring the cable loss can lift a cell above a total reflection, for which VSWR has no
        // meaningful value.
        const double gamma = std::min(cells[p], 1.0);
        sweep.positions[p] = spacing * static_cast<double>(p);
        sweep.returnLoss[p] = returnLossFromMagnitude(gamma);
        sweep.vswr[p] = vswrFromReflection(gamma);
    }
    return sweep;
}

// Returns an empty text when all is well. The negated comparisons also reject NaN, for which a
// direct test such as rangeM < 0 would be false.
std::string checkOptions(const DtfOptions &options)
{
    if (!(options.velocityFactor > 0 && options.velocityFactor <= 1))
        return "the velocity factor must lie above 0 and at most 1";
    if (options.points < 2 || options.points > 65535)
        return "the distance sweep needs 2 to 65535 points";
    if (!std::isfinite(options.lossDbPer100m) || options.lossDbPer100m < 0)
        return "the cable loss must be 0 dB/100 m or more";
    if (!(options.rangeM >= 0) || options.rangeM > maxDtfRangeM)
        return "the range must lie from 0 to 1000000000 m";
    return {};
}

// Both spans must have the same length, as the caller ensures by cutting them to n. Points are
// counted from 1 in the message.
std::string checkSamples(std::span<const double> frequencyHz, std::span<const std::complex<double>> s11)
{
    for (std::size_t i = 0; i < s11.size(); ++i) {
        if (!std::isfinite(frequencyHz[i]) || !std::isfinite(s11[i].real()) || !std::isfinite(s11[i].imag()))
            return "distance to fault needs finite frequencies and reflections; point " +
                   std::to_string(i + 1) + " is not";
    }
    return {};
}

} // namespace

std::optional<DtfMode> dtfModeFromName(std::string_view name)
{
    std::string n;
    for (const char c : name) {
        // Hyphens are dropped wherever they stand, which lets one spelling cover both forms.
        if (c != '-')
            n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (n == "auto")
        return DtfMode::Auto;
    if (n == "bandpass")
        return DtfMode::BandPass;
    if (n == "lowpass")
        return DtfMode::LowPass;
    return std::nullopt;
}

std::string_view dtfModeName(DtfMode mode)
{
    switch (mode) {
    case DtfMode::BandPass:
        return "bandpass";
    case DtfMode::LowPass:
        return "lowpass";
    case DtfMode::Auto:
        break;
    }
    return "auto";
}

DtfResult distanceToFault(std::span<const double> frequencyHz, std::span<const std::complex<double>> s11,
                          const DtfOptions &options)
{
    DtfResult result;
    // Surplus entries of the longer input are ignored from here on.
    const std::size_t n = std::min(frequencyHz.size(), s11.size());
    if (n < 2) {
        result.error = "distance to fault needs at least 2 frequencies";
        return result;
    }
    result.error = checkOptions(options);
    if (result.error.empty())
        result.error = checkSamples(frequencyHz.first(n), s11.first(n));
    if (!result.error.empty())
        return result;
    // The mean step over the whole sweep; the test below turns away descending and constant
    // frequencies as well as uneven ones.
    const double step = (frequencyHz[n - 1] - frequencyHz[0]) / static_cast<double>(n - 1);
    if (!(step > 0) || !evenlySpaced(frequencyHz.first(n), step)) {
        result.error = "distance to fault needs evenly spaced frequencies";
        return result;
    }
    // Three points are required so that two harmonics remain beside 0 Hz. A two-point sweep from 0
    // Hz therefore counts as non-harmonic and is transformed as band-pass in Auto mode.
    const bool dcMeasured = std::abs(frequencyHz[0]) <= spacingTolerance * step && n >= 3;
    const bool harmonics = dcMeasured || std::abs(frequencyHz[0] - step) <= spacingTolerance * step;
    if (options.mode == DtfMode::LowPass && !harmonics) {
        result.error = "low-pass needs frequencies that are the harmonics of the step (f, 2f, 3f, … or "
                       "0 Hz, f, 2f, …); use band-pass for this sweep";
        return result;
    }
    result.lowPass = options.mode == DtfMode::LowPass || (options.mode == DtfMode::Auto && harmonics);
    result.dcExtrapolated = result.lowPass && !dcMeasured;

    const double metresPerSecond = speedOfLight * options.velocityFactor / 2; // there and back
    // A velocity factor of 0.85 and a step of 1 MHz give about 127.4 m.
    result.maxRangeM = metresPerSecond / step;
    // With an explicit range, already limited by checkOptions, such a sweep can go ahead. The
    // negated comparison catches an infinite distance too.
    if (!(result.maxRangeM <= maxDtfRangeM) && options.rangeM == 0) {
        result.error = "this sweep's frequency step allows " + metresText(result.maxRangeM, 0) +
                       ", more than a distance sweep can hold; give a range of at most 1000000000 m";
        return result;
    }
    result.rangeM = options.rangeM > 0 ? options.rangeM : result.maxRangeM;
    // The small margin keeps rounding in a range equal to the maximum from raising a warning.
    if (result.rangeM > result.maxRangeM * (1 + 1e-9)) {
        result.warnings.push_back("the range " + metresText(result.rangeM, 2) + " lies beyond the " +
                                  metresText(result.maxRangeM, 2) +
                                  " that this sweep's frequency step allows; the sweep ends there");
        result.rangeM = result.maxRangeM;
    }

    const std::span<const std::complex<double>> band = s11.first(n);
    const Spectrum spectrum = result.lowPass ? lowPassSpectrum(band, step, dcMeasured, options)
                                             : bandPassSpectrum(band, step, options);
    // With the Kaiser window at beta 6 the half width is about 2.16, so 100 MHz of bandwidth at a
    // velocity factor of 0.85 resolves about 2.75 m.
    result.resolutionM =
        metresPerSecond * mainLobeHalfWidth(options.window, options.kaiserBeta) / spectrum.bandwidth;

    // Zero padding: at least 4096 points, at least the spectrum, and eight points per 1 / bandwidth. Finer
    // sampling adds nothing: peaks are placed between the points, and output points closer together than
    // the transform's are read between its points, where the response is smooth.
    const auto points = static_cast<std::size_t>(options.points);
    // checkOptions guarantees two points or more, so the divisor is at least 1.
    const double spacing = result.rangeM / static_cast<double>(points - 1);
    // A band-pass sweep of 1001 points asks for 8008 and gets 8192. Low-pass with 1000 harmonics
    // has twice the bandwidth, asks for 16000 and gets 16384.
    const double perLobe = pointsPerLobe * spectrum.bandwidth / step;
    const std::size_t m = nextPowerOfTwo(
        std::max({static_cast<double>(minTransform), static_cast<double>(spectrum.a.size()), perLobe}));
    if (m < spectrum.a.size()) {
        result.error = "the sweep has too many points for the transform";
        return result;
    }
    result.transformSize = m;
    result.fineSpacingM = result.maxRangeM / static_cast<double>(m);
    const Response response = inverseTransform(spectrum.a, m, result.lowPass);
    // Finite samples can still overflow when they are summed, so the output needs its own test.
    if (!std::all_of(response.magnitude.begin(), response.magnitude.end(),
                     [](double v) { return std::isfinite(v); })) {
        result.error = "the reflections are too large to transform";
        return result;
    }
    // The loss is doubled for the way there and back and divided by 100 to give dB per metre. One
    // spacing past the range covers the half cell that the peak search adds.
    const FineResponse fine(response, result.fineSpacingM, 1 / spectrum.weightSum,
                            2 * options.lossDbPer100m / 100, result.rangeM + spacing);

    // Searches half a cell past the range so that the last output point gets its full cell; the
    // copy below then reports just the peaks within the range.
    const std::vector<DtfReflection> peaks = finePeaks(fine, result.rangeM + spacing / 2);
    result.sweep = distanceSweep(cellMaxima(fine, peaks, points, spacing), spacing);
    std::copy_if(peaks.begin(), peaks.end(), std::back_inserter(result.reflections),
                 [&](const DtfReflection &r) { return r.metres <= result.rangeM; });
    return result;
}

std::string dtfDescription(const DtfResult &result, const DtfOptions &options)
{
    std::string text = result.lowPass ? "low-pass" : "band-pass";
    if (result.lowPass)
        text += result.dcExtrapolated ? " (0 Hz extrapolated)" : " (0 Hz measured)";
    text += ", ";
    text += dtfWindowName(options.window);
    text += " window, resolution " + metresText(result.resolutionM, 3) + ", unambiguous range " +
            metresText(result.maxRangeM, 2);
    return text;
}

std::string dtfBriefDescription(const DtfResult &result, const DtfOptions &options)
{
    std::string text =
        result.lowPass ? (result.dcExtrapolated ? "low-pass, 0 Hz extrap." : "low-pass") : "band-pass";
    text += ", ";
    text += dtfWindowName(options.window);
    // One decimal is dropped from 10 km up to save room: 127.41 reads 127.4 m, 12741.2 reads 12741
    // m.
    text += ", res " + metresText(result.resolutionM, 3) + ", max " +
            metresText(result.maxRangeM, result.maxRangeM < 1e4 ? 1 : 0);
    return text;
}

DtfMeasurement measurementFromDtf(const DtfResult &result, std::span<const double> frequencyHz,
                                  const DtfOptions &options)
{
    DtfMeasurement out;
    if (!result.sweep) {
        out.error = result.error.empty() ? "there is no distance sweep" : result.error;
        return out;
    }
    MeasurementFit fit = measurementFromSweep(*result.sweep);
    if (!fit.file) {
        out.error = fit.reason;
        return out;
    }
    TLVFile &file = *fit.file;
    TLVDataHeader &h = file.dataHeader;
    const double first = frequencyHz.empty() ? 0 : frequencyHz.front();
    const double last = frequencyHz.empty() ? 0 : frequencyHz.back();
    // A header field holds 0 … 2^32 - 1; a value it cannot hold is stored as 0 and named, never cut.
    const auto field = [&out](double v, const char *what) {
        // Rounding comes before the range test, so the conversion below cannot overflow; NaN fails
        // both comparisons and ends up as 0 with a warning.
        const double rounded = std::round(v);
        if (rounded >= 0 && rounded <= 4294967295.0)
            return static_cast<std::uint32_t>(rounded);
        out.warnings.push_back(std::string("the file's header cannot hold the ") + what +
                               "; it is stored as 0");
        return std::uint32_t{0};
    };
    // Stored in kHz, unlike the span in Hz: a band from 1 to 3 GHz gives 2000000.
    h.centerFreq = field((first + last) / 2 / 1e3, "centre frequency");
    h.span = field(last - first, "span of the band (at most 4294967295 Hz)");
    h.resolutionFreq =
        field(frequencyHz.size() > 1 ? (last - first) / static_cast<double>(frequencyHz.size() - 1) : 0,
              "frequency step");
    // Thousandths, so 0.85 becomes 850.
    h.relativeVelocity = static_cast<std::uint16_t>(std::lround(options.velocityFactor * 1000));
    // The cap at 65535 keeps the value within 16 bits; 5 dB/100 m is stored as 50.
    h.cableLoss = static_cast<std::uint16_t>(
        std::lround(std::min(options.lossDbPer100m * 10, 65535.0))); // thousandths of dB/m
    // Ten-thousandths of a metre: 0.123 m becomes 1230.
    h.resolutionDistance = field(result.resolutionM * 10000, "resolution");
    // Derived after the data header has been filled in, because it is built from it. The subtitle
    // follows, since this assignment replaces the whole second header.
    file.header2 = TLVFileHeader2::derive(file.header, file.dataHeader);
    file.header2.subTitle = dtfBriefDescription(result, options);
    out.file = std::move(file);
    return out;
}

} // namespace lumo
