#include "measurement/Traces.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace lumo {
namespace {

using Ext = long double;

// Each derived trace is computed in two steps through an intermediate double: the VSWR of a return-loss
// sample from its power, the return loss of a VSWR sample from its quotient.

// 10^(s/20).
inline double powerOfReturnLoss(float sampleDb)
{
    return std::pow(10.0, static_cast<double>(sampleDb) / 20.0);
}

// The power as a single e, then (1 + e) / ((1 - e) + 1e-10) in extended precision. A reflection of 1 or more
// (a power that does not fit a single included) has no finite VSWR; a sample that is not a number gives 0.
inline double vswrOfPower(double power)
{
    if (std::isnan(power))
        return 0;
    const float e = power <= FLT_MAX ? static_cast<float>(power) : std::numeric_limits<float>::infinity();
    if (!(e < 1))
        return std::numeric_limits<double>::infinity();
    const Ext vswr = (1 + static_cast<Ext>(e)) / ((1 - static_cast<Ext>(e)) + 1e-10L);
    return static_cast<double>(vswr);
}

// (v + 1) / (v - 1) as a single from single-precision steps; NaN (for a return loss of 0) where v - 1 is 0
// or not a number, where the quotient is not positive, or on a floating-point fault.
inline double quotientOfVswr(float sampleVswr)
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const Ext v = sampleVswr;
    const float f = static_cast<float>(v - 1);
    if (f == 0 || std::isnan(f))
        return none;
    const Ext quotient = (v + 1) / static_cast<Ext>(f);
    if (std::isnan(quotient) || std::fabs(quotient) > FLT_MAX)
        return none; // invalid operation (infinity over infinity) or overflow of the single
    const float g = static_cast<float>(quotient);
    if (!(g > 0) || std::isinf(g))
        return none;
    return g;
}

inline double returnLossOfQuotient(double quotient)
{
    return std::isnan(quotient) ? 0.0 : 20 * std::log10(quotient);
}

// Smallest and largest value by strict comparisons, from the first value on: the first of equal values
// stays, and a leading NaN stays as both.
struct Range {
    double lo;
    double hi;

    explicit Range(double first) : lo(first), hi(first) {}
    void take(double v)
    {
        if (v < lo)
            lo = v;
        if (v > hi)
            hi = v;
    }
    void into(TLVFileData &trace) const
    {
        trace.min = lo;
        trace.max = hi;
    }
};

// Builds the trace that is the samples themselves (`same`) and the one computed from them (`derived`) in two
// passes: the first copies the samples and stores the intermediate of each, the second turns every
// intermediate into the trace's value in place. Each loop then does one kind of arithmetic, so the library
// call of the one and the extended-precision division of the other overlap far better than when every
// sample waits for both in turn, and each range is taken while its values are written. The values are
// exactly those of the one-sample functions.
template <typename First, typename Second>
void buildInTwoPasses(std::span<const float> samples, TLVFileData &same, TLVFileData &derived, First first,
                      Second second)
{
    same.values.clear();
    same.values.reserve(samples.size());
    derived.values.clear();
    derived.values.reserve(samples.size());
    if (samples.empty()) {
        same.min = same.max = derived.min = derived.max = 0;
        return;
    }
    Range sameRange(samples.front());
    for (const float s : samples) {
        same.values.push_back(s);
        sameRange.take(s);
        derived.values.push_back(first(s));
    }
    sameRange.into(same);

    double *v = derived.values.data();
    double *const end = v + derived.values.size();
    *v = second(*v);
    Range derivedRange(*v);
    for (++v; v != end; ++v) {
        *v = second(*v);
        derivedRange.take(*v);
    }
    derivedRange.into(derived);
}

} // namespace

double vswrFromReflection(double reflection)
{
    const double g = std::fabs(reflection);
    if (std::isnan(g))
        return g;
    if (!(g < 1))
        return std::numeric_limits<double>::infinity();
    return (1 + g) / (1 - g);
}

double vswrFromReturnLoss(float sampleDb)
{
    return vswrOfPower(powerOfReturnLoss(sampleDb));
}

double returnLossFromVswr(float sampleVswr)
{
    return returnLossOfQuotient(quotientOfVswr(sampleVswr));
}

void computeRange(TLVFileData &trace)
{
    trace.min = 0;
    trace.max = 0;
    if (trace.values.empty())
        return;
    Range range(trace.values.front());
    for (double v : trace.values)
        range.take(v);
    range.into(trace);
}

void buildTraces(std::uint16_t dtfType, std::span<const float> samples, TLVFileData &vswr,
                 TLVFileData &dtf_rl)
{
    // The traces are filled as they are computed, without zeroing them first; storage they already have is
    // reused.
    if (dtfType == 0) {
        buildInTwoPasses(
            samples, dtf_rl, vswr, [](float s) { return powerOfReturnLoss(s); },
            [](double power) { return vswrOfPower(power); });
    } else if (dtfType == 1) {
        buildInTwoPasses(
            samples, vswr, dtf_rl, [](float s) { return quotientOfVswr(s); },
            [](double quotient) { return returnLossOfQuotient(quotient); });
    } else {
        vswr.values.assign(samples.size(), 0.0);
        dtf_rl.values.assign(samples.size(), 0.0);
        computeRange(dtf_rl);
        computeRange(vswr);
    }
}

} // namespace lumo
