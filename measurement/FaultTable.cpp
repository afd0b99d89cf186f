#include "measurement/FaultTable.h"

#include "measurement/LimitVerdict.h"
#include "measurement/TLVFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumo {
namespace {

struct Plateau {
    std::size_t first;
    std::size_t last;
};

bool lower(double neighbour, double value)
{
    return !std::isfinite(neighbour) || neighbour < value;
}

std::vector<Plateau> localMaxima(std::span<const double> v, double floor)
{
    std::vector<Plateau> out;
    const std::size_t n = v.size();
    std::size_t i = 0;
    while (i < n) {
        if (!std::isfinite(v[i])) {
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

} // namespace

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
    const double g = reflectionFromReturnLoss(thresholdDb);
    const double floor =
        frequency ? (g < 1 ? (1 + g) / (1 - g) : std::numeric_limits<double>::infinity()) : thresholdDb;

    std::vector<Fault> faults;
    for (const std::size_t i : peaksAtOrAbove(judged, floor)) {
        Fault f;
        f.index = i;
        f.x = samplePosition(file, i);
        f.returnLoss = file.dtf_rl.values[i];
        f.vswr = file.vswr.values[i];
        f.reflection = frequency ? reflectionFromVswr(f.vswr) : reflectionFromReturnLoss(f.returnLoss);
        f.mismatchLoss = mismatchLoss(f.reflection);
        faults.push_back(f);
    }
    return faults;
}

} // namespace lumo
