#include "measurement/FaultTable.h"

#include "measurement/LimitVerdict.h"
#include "measurement/TLVFile.h"
#include "measurement/Traces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace lumo {
namespace {

struct Plateau {
    std::size_t first;
    std::size_t last;
};

bool lower(double neighbour, double value)
{
    return std::isnan(neighbour) || neighbour < value;
}

std::vector<Plateau> localMaxima(std::span<const double> v, double floor)
{
    std::vector<Plateau> out;
    const std::size_t n = v.size();
    std::size_t i = 0;
    while (i < n) {
        if (std::isnan(v[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < n && v[j + 1] == v[i])
            ++j;
        const bool left = i == 0 || lower(v[i - 1], v[i]);
        const bool right = j + 1 == n || lower(v[j + 1], v[i]);
        if (left && right && v[i] >= floor)
            out.push_back({i, j});
        i = j + 1;
    }
    return out;
}

// For every sample in order of `order` (forwards or backwards), the lowest value that is a number between it
// and the nearest earlier value above it (or the start); nothing where there is none. One pass: a stack holds
// the samples not yet passed by a higher one, each with the lowest value between it and the one below it in
// the stack.
std::vector<std::optional<double>> lowestBeforeHigher(std::span<const double> v, bool backwards)
{
    struct Entry {
        double value;
        std::optional<double> lowestBetween; // the lowest value between the entry below and this one
    };
    std::vector<std::optional<double>> lowest(v.size());
    std::vector<Entry> stack;
    const std::size_t n = v.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = backwards ? n - 1 - k : k;
        const double x = v[i];
        if (std::isnan(x))
            continue;
        std::optional<double> between;
        while (!stack.empty() && stack.back().value <= x) {
            const Entry &e = stack.back();
            const double low = e.lowestBetween ? std::min(*e.lowestBetween, e.value) : e.value;
            between = between ? std::min(*between, low) : low;
            stack.pop_back();
        }
        lowest[i] = between;
        stack.push_back({x, between});
    }
    return lowest;
}

// 20 log10 |Γ| of a VSWR; minus infinity for a perfect match (or a value below 1, which no VSWR has).
double reflectionDbOfVswr(double vswr)
{
    const double g = reflectionFromVswr(vswr);
    return g > 0 ? 20 * std::log10(g) : std::isnan(g) ? g : -std::numeric_limits<double>::infinity();
}

} // namespace

std::vector<double> peakProminences(std::span<const double> values)
{
    const std::vector<std::optional<double>> left = lowestBeforeHigher(values, false);
    const std::vector<std::optional<double>> right = lowestBeforeHigher(values, true);
    std::vector<double> out(values.size(), std::numeric_limits<double>::quiet_NaN());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (std::isnan(values[i]))
            continue;
        const std::optional<double> &l = left[i];
        const std::optional<double> &r = right[i];
        out[i] = !l && !r ? 0 : values[i] - (l && r ? std::max(*l, *r) : l ? *l : *r);
    }
    return out;
}

std::vector<std::size_t> peaksAtOrAbove(std::span<const double> values, double floor)
{
    constexpr std::size_t mergeDistance = 3;
    std::vector<std::size_t> peaks;
    std::size_t groupEnd = 0;
    for (const Plateau &p : localMaxima(values, floor)) {
        if (!peaks.empty() && p.first - groupEnd < mergeDistance) {
            if (values[p.first] > values[peaks.back()])
                peaks.back() = p.first;
        } else {
            peaks.push_back(p.first);
        }
        groupEnd = p.last;
    }
    return peaks;
}

double reflectionFromReturnLoss(double returnLossDb)
{
    return std::pow(10.0, returnLossDb / 20);
}

double reflectionFromVswr(double vswr)
{
    if (std::isinf(vswr) && vswr > 0)
        return 1;
    return (vswr - 1) / (vswr + 1);
}

double mismatchLoss(double reflection)
{
    if (!(reflection < 1))
        return std::numeric_limits<double>::quiet_NaN();
    return -10 * std::log10(1 - reflection * reflection);
}

std::vector<Fault> faultTable(const TLVFile &file, double thresholdDb)
{
    const std::size_t n = std::min({file.data.size(), file.dtf_rl.values.size(), file.vswr.values.size()});
    const bool frequency = file.dataHeader.dtfType == 1;
    const std::span<const double> judged =
        std::span<const double>(frequency ? file.vswr.values : file.dtf_rl.values).first(n);
    const double floorDb = -std::fabs(thresholdDb);
    const double floor = frequency ? vswrFromReflection(reflectionFromReturnLoss(floorDb)) : floorDb;

    std::vector<std::size_t> peaks = peaksAtOrAbove(judged, floor);
    if (frequency && !peaks.empty()) {
        std::vector<double> reflectionDb(n);
        std::transform(judged.begin(), judged.end(), reflectionDb.begin(), reflectionDbOfVswr);
        const std::vector<double> prominence = peakProminences(reflectionDb);
        std::erase_if(peaks, [&](std::size_t i) { return !(prominence[i] >= faultProminenceDb); });
    }

    std::vector<Fault> faults;
    for (const std::size_t i : peaks) {
        Fault f;
        f.index = i;
        f.x = samplePosition(file, i);
        f.returnLoss = returnLossOf(file, file.dtf_rl.values[i]);
        f.vswr = file.vswr.values[i];
        // |Γ| from the trace that holds it in full: the VSWR of a ".dat" frequency sweep, 20 log10 |Γ|
        // otherwise (a Touchstone file's |S11| above 1 keeps its size, where its VSWR is infinite).
        f.reflection = returnLossIsPositive(file) ? reflectionFromVswr(f.vswr)
                                                  : reflectionFromReturnLoss(file.dtf_rl.values[i]);
        f.mismatchLoss = mismatchLoss(f.reflection);
        faults.push_back(f);
    }
    return faults;
}

} // namespace lumo
