/*
 * Turns measurements and Touchstone data into sweeps, and a sweep back into a measurement record.
 * A ".dat" record holds no positions, just a range and a count, so reading one lays out an even
 * grid and writing one first requires the spacing to be even. Frequencies are MHz in a sweep but
 * Hz or kHz in the record, so units are converted at these borders. Other functions look up a
 * position and bring two sweeps to one return loss sign.
 */
#include "measurement/Sweep.h"

#include "measurement/TLVFile.h"
#include "measurement/Traces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lumo {
namespace {

// dataCount and point are 16-bit fields, and 65535 is the most they hold.
constexpr std::size_t maxRecordSamples = 65535;

std::vector<double> evenPositions(double first, double last, std::size_t n)
{
    std::vector<double> out(n);
    // n = 1 would divide by zero, so that lone position is first. From 0 to 100 with n = 5 the
    // step is 25.
    for (std::size_t i = 0; i < n; ++i)
        out[i] = n > 1 ? first + (last - first) * static_cast<double>(i) / static_cast<double>(n - 1) : first;
    return out;
}

} // namespace

bool Sweep::evenlySpaced(double tolerance) const
{
    const std::size_t n = positions.size();
    if (n < 3)
        return true;
    const double step = (positions.back() - positions.front()) / static_cast<double>(n - 1);
    // The ends lie on the grid by construction, so the inner points are tested. Positions 0,
    // 1.005, 2 pass at the default tolerance (off by 0.005 of a step); 0, 1.02, 2 do not.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double expected = positions.front() + step * static_cast<double>(i);
        if (std::abs(positions[i] - expected) > tolerance * step)
            return false;
    }
    return true;
}

Sweep sweepFromMeasurement(const TLVFile &file)
{
    Sweep sweep;
    const std::size_t n = file.data.size();
    // A source whose position count differs from the samples is passed over, and the headers give
    // the range instead.
    if (file.source && file.source->positions.size() == n) {
        sweep.domain = SweepDomain::Frequency;
        sweep.positions = file.source->positions;
    } else if (file.dataHeader.dtfType == 1) {
        sweep.domain = SweepDomain::Frequency;
        sweep.returnLossPositive = true;
        sweep.positions = evenPositions(file.header2.xMin / 1e6, file.header2.xMax / 1e6, n);
    } else {
        sweep.domain = SweepDomain::Distance;
        sweep.positions = evenPositions(0, file.header2.distance, n);
    }
    sweep.returnLoss = file.dtf_rl.values;
    sweep.vswr = file.vswr.values;
    sweep.returnLoss.resize(n);
    sweep.vswr.resize(n);
    return sweep;
}

std::optional<std::size_t> nearestPosition(std::span<const double> positions, double x)
{
    const std::size_t n = positions.size();
    if (n == 0 || std::isnan(x))
        return std::nullopt;
    if (n == 1)
        return x == positions.front() ? std::optional<std::size_t>(0) : std::nullopt;
    // The half step is taken from the gap at that end: for 0, 10, 30 the accepted range is -5 to
    // 40.
    if (x < positions.front() - (positions[1] - positions[0]) / 2 ||
        x > positions.back() + (positions[n - 1] - positions[n - 2]) / 2)
        return std::nullopt;
    const auto above = std::lower_bound(positions.begin(), positions.end(), x);
    if (above == positions.begin())
        return 0;
    if (above == positions.end())
        return n - 1;
    const std::size_t i = static_cast<std::size_t>(above - positions.begin());
    // A tie goes to the lower index: x = 5 between 0 and 10 gives the index of 0.
    return x - positions[i - 1] <= positions[i] - x ? i - 1 : i;
}

Sweep withReturnLossOf(Sweep other, const Sweep &main)
{
    if (other.returnLossPositive != main.returnLossPositive) {
        for (double &v : other.returnLoss)
            v = -v;
        other.returnLossPositive = main.returnLossPositive;
    }
    return other;
}

double returnLossFromMagnitude(double magnitude)
{
    constexpr double floorDb = -200;
    // Written as a negation so that NaN lands here as well as zero.
    if (!(magnitude > 0))
        return floorDb;
    // 0.1 gives -20 dB; 1e-12 would give -240 and is held at -200.
    return std::max(floorDb, 20 * std::log10(magnitude));
}

Sweep sweepFromTouchstone(const TouchstoneData &data, int port)
{
    const std::vector<std::complex<double>> &s = port == 2 && !data.s22.empty() ? data.s22 : data.s11;
    Sweep sweep;
    sweep.domain = SweepDomain::Frequency;
    sweep.positions.reserve(s.size());
    sweep.returnLoss.reserve(s.size());
    sweep.vswr.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double rl = returnLossFromMagnitude(std::abs(s[i]));
        sweep.positions.push_back(data.frequencyHz[i] / 1e6);
        sweep.returnLoss.push_back(rl);
        sweep.vswr.push_back(vswrFromReturnLoss(static_cast<float>(rl)));
    }
    return sweep;
}

MeasurementFit measurementFromSweep(const Sweep &sweep)
{
    MeasurementFit fit;
    const std::size_t n = sweep.size();
    if (n < 2) {
        fit.reason = "a measurement file needs at least 2 points";
        return fit;
    }
    if (n > maxRecordSamples) {
        fit.reason = "a measurement file holds at most 65535 points; this sweep has " + std::to_string(n);
        return fit;
    }
    if (!sweep.evenlySpaced()) {
        fit.reason = "a measurement file holds only evenly spaced points; this sweep's spacing varies";
        return fit;
    }
    TLVFile file;
    TLVDataHeader &h = file.dataHeader;
    const double first = sweep.positions.front();
    const double last = sweep.positions.back();
    if (sweep.domain == SweepDomain::Frequency) {
        const double spanHz = (last - first) * 1e6;
        // A sweep from 700 to 900 MHz has a span of 200,000,000 Hz and a centre of 800,000 kHz.
        const double centreKHz = (first + last) / 2 * 1e3;
        if (first < 0 || spanHz >= 4294967296.0) {
            fit.reason = "a measurement file holds a frequency span below 4.29 GHz; this sweep spans " +
                         std::to_string(spanHz / 1e9) + " GHz";
            return fit;
        }
        // From this value on, llround would give 2^32, one more than the 32-bit field holds.
        if (centreKHz >= 4294967295.5) {
            fit.reason = "a measurement file holds a centre frequency below 4.29 THz";
            return fit;
        }
        h.dtfType = 1;
        h.centerFreq = static_cast<std::uint32_t>(std::llround(centreKHz));
        h.span = static_cast<std::uint32_t>(std::llround(spanHz));
        h.resolutionFreq = static_cast<std::uint32_t>(std::llround(spanHz / static_cast<double>(n - 1)));
        file.data.reserve(n);
        for (const double v : sweep.vswr)
            file.data.push_back(static_cast<float>(v));
    } else {
        if (first != 0 || !(last > 0) || last > std::numeric_limits<float>::max()) {
            fit.reason = "a measurement file's distance sweep starts at 0 m";
            return fit;
        }
        h.dtfType = 0;
        h.userDistance = static_cast<float>(last);
        // Metres per step times 10000: 50 m over 101 points gives 5000. The cap keeps the result
        // within 32 bits.
        h.resolutionDistance = static_cast<std::uint32_t>(
            std::llround(std::min(last / static_cast<double>(n - 1) * 10000, 4.0e9)));
        file.data.reserve(n);
        for (const double v : sweep.returnLoss)
            file.data.push_back(static_cast<float>(v));
    }
    h.dataCount = static_cast<std::uint16_t>(n);
    h.point = static_cast<std::uint16_t>(n);
    file.header.modeType = sweep.domain == SweepDomain::Frequency ? 1 : 0;
    file.dataTrail.limit = std::numeric_limits<float>::quiet_NaN();
    // derive takes both headers, so it comes after their fields are set; buildTraces likewise
    // needs the filled data.
    file.header2 = TLVFileHeader2::derive(file.header, file.dataHeader);
    file.markers.numberSlots();
    buildTraces(h.dtfType, file.data, file.vswr, file.dtf_rl);
    fit.file = std::move(file);
    return fit;
}

} // namespace lumo
