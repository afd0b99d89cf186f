#pragma once
// The return loss of a long feeder as the benchmarks sweep it: noise around -45 dB and three reflections
// (at 12, 47 and 81 % of the range), capped at -1 dB.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace lumo::bench {

// One sample at the relative position `at` (0 ... 1) of the range; `shift` moves the reflections along it.
inline double denseSweepValue(std::mt19937 &rng, std::normal_distribution<double> &noise, double at,
                              double shift = 0)
{
    double v = -45 + noise(rng);
    for (double peak : {0.12, 0.47, 0.81})
        v += 30 * std::exp(-std::pow((at - peak - shift) * 300, 2));
    return std::min(v, -1.0);
}

// `samples` values of one sweep, the same for the same seed.
inline std::vector<float> denseSweepTrace(int samples, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0, 1.5);
    std::vector<float> trace(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i)
        trace[std::size_t(i)] = float(denseSweepValue(rng, noise, double(i) / samples));
    return trace;
}

} // namespace lumo::bench
