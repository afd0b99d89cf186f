#include "measurement/Traces.h"

#include <cfloat>
#include <cmath>

namespace lumo {

double vswrFromReturnLoss(float sampleDb)
{
    // e = 10^(s/20) in single precision; a power that does not fit a single (or a sample that is not a
    // number) is an overflow or invalid operation, absorbed as 0.
    const double power = std::pow(10.0, static_cast<double>(sampleDb) / 20.0);
    if (!(power <= FLT_MAX))
        return 0;
    const float e = static_cast<float>(power);
    if (std::isinf(e))
        return 0;
    using Ext = long double;
    const Ext vswr = (1 + static_cast<Ext>(e)) / ((1 - static_cast<Ext>(e)) + 1e-10L);
    return static_cast<double>(vswr);
}

double returnLossFromVswr(float sampleVswr)
{
    using Ext = long double;
    const Ext v = sampleVswr;
    const float f = static_cast<float>(v - 1);
    if (f == 0 || std::isnan(f))
        return 0;
    const Ext quotient = (v + 1) / static_cast<Ext>(f);
    if (std::isnan(quotient) || std::fabs(quotient) > FLT_MAX)
        return 0; // invalid operation (infinity over infinity) or overflow of the single
    const float g = static_cast<float>(quotient);
    if (!(g > 0) || std::isinf(g))
        return 0;
    return 20 * std::log10(static_cast<double>(g));
}

void computeRange(TLVFileData &trace)
{
    trace.min = 0;
    trace.max = 0;
    if (trace.values.empty())
        return;
    double lo = trace.values.front();
    double hi = lo;
    for (double v : trace.values) {
        if (v < lo)
            lo = v;
        if (v > hi)
            hi = v;
    }
    trace.min = lo;
    trace.max = hi;
}

void buildTraces(std::uint16_t dtfType, std::span<const float> samples, TLVFileData &vswr,
                 TLVFileData &dtf_rl)
{
    const std::size_t n = samples.size();
    // The traces are filled as they are computed, without zeroing them first.
    auto fill = [&](std::vector<double> &values, auto convert) {
        values.clear();
        values.reserve(n);
        for (const float s : samples)
            values.push_back(convert(s));
    };
    auto same = [](float s) { return static_cast<double>(s); };
    if (dtfType == 0) {
        fill(dtf_rl.values, same);
        fill(vswr.values, vswrFromReturnLoss);
    } else if (dtfType == 1) {
        fill(vswr.values, same);
        fill(dtf_rl.values, returnLossFromVswr);
    } else {
        vswr.values.assign(n, 0.0);
        dtf_rl.values.assign(n, 0.0);
    }
    computeRange(dtf_rl);
    computeRange(vswr);
}

} // namespace lumo
