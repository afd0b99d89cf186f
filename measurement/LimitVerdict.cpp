/*
 * Judges one trace of a file against a limit. The file-level judge picks the trace, turns return
 * loss into positive numbers and hands bare values to judgeValues, which finds the worst sample
 * and the runs beyond the limit by index. The indices then become points with a position and a
 * value. The sign and position rules live in small helpers, so a change there moves both verdicts
 * and reported points.
 */
#include "measurement/LimitVerdict.h"

#include "measurement/TLVFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace lumo {
namespace {

// True when a is a worse match than b.
bool worse(double a, double b, bool largerIsWorse)
{
    return largerIsWorse ? a > b : a < b;
}

std::span<const double> traceValues(const TLVFile &file, JudgedTrace trace)
{
    const std::vector<double> &values =
        trace == JudgedTrace::ReturnLoss ? file.dtf_rl.values : file.vswr.values;
    // Cut to the number of data samples, from which samplePosition also spaces its points.
    return std::span<const double>(values).first(std::min(values.size(), file.data.size()));
}

} // namespace

ValueJudgement judgeValues(std::span<const double> values, double limit, bool largerIsWorse)
{
    ValueJudgement result;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A NaN taken as the first worst would never be displaced, since comparisons with it are
        // false. The strict comparison keeps the first of equal values.
        if (!std::isnan(values[i]) &&
            (!result.worst || worse(values[i], values[*result.worst], largerIsWorse)))
            result.worst = i;
    }
    // The worst sample is still returned when the limit gives no verdict.
    if (!std::isfinite(limit) || !result.worst)
        return result;

    std::optional<SampleRun> run;
    // One step past the end closes a run that reaches the last sample. VSWR values 1.2, 1.6, 1.8,
    // 1.4 against 1.5 give one run, first 1, last 2, worst 2. A NaN is not beyond the limit, so it
    // splits a run.
    for (std::size_t i = 0; i <= values.size(); ++i) {
        const bool beyond = i < values.size() && worse(values[i], limit, largerIsWorse);
        if (beyond && !run)
            run = SampleRun{i, i, i};
        else if (beyond) {
            run->last = i;
            if (worse(values[i], values[run->worst], largerIsWorse))
                run->worst = i;
        } else if (run) {
            result.excursions.push_back(*run);
            run.reset();
        }
    }
    result.verdict = result.excursions.empty() ? Verdict::Pass : Verdict::Fail;
    return result;
}

JudgedTrace openingTrace(const TLVFile &file)
{
    const int mode = file.header.modeType;
    return mode == 0 || mode == 2 ? JudgedTrace::ReturnLoss : JudgedTrace::Vswr;
}

std::int16_t modeTypeShowing(const TLVFile &file, JudgedTrace trace)
{
    // VSWR on a frequency sweep gives 2 + 1 = 3, on a distance sweep 0 + 1 = 1.
    const int base = file.dataHeader.dtfType == 1 ? 2 : 0;
    return std::int16_t(base + (trace == JudgedTrace::Vswr ? 1 : 0));
}

bool returnLossIsPositive(const TLVFile &file)
{
    return file.dataHeader.dtfType == 1 && !file.source.has_value();
}

double returnLossOf(const TLVFile &file, double traceValue)
{
    return returnLossIsPositive(file) ? traceValue : 0.0 - traceValue; // a total reflection is 0 dB, not -0
}

bool limitFitsTrace(JudgedTrace trace, double limit)
{
    return std::isfinite(limit) && (trace == JudgedTrace::ReturnLoss || limit >= 1);
}

double samplePosition(const TLVFile &file, std::size_t index)
{
    const std::size_t n = file.data.size();
    // A stored position takes precedence over the even spacing computed below.
    if (file.source && index < file.source->positions.size())
        return file.source->positions[index];
    const bool frequency = file.dataHeader.dtfType == 1;
    const double first = frequency ? file.header2.xMin / 1e6 : 0.0;
    const double last = frequency ? file.header2.xMax / 1e6 : double(file.header2.distance);
    // A single sample sits at the start; dividing by n - 1 would divide by zero.
    if (n < 2)
        return first;
    // Over 100 metres with 201 samples, index 50 lies at 100 * 50 / 200 = 25 metres.
    return first + (last - first) * double(index) / double(n - 1);
}

LimitVerdict judge(const TLVFile &file, JudgedTrace trace, double limit)
{
    std::span<const double> values = traceValues(file, trace);
    // Return loss is judged as a positive number whatever the trace's sign, so a smaller value is worse.
    std::vector<double> returnLoss;
    // The converted values live outside this block because the span points into them until the
    // function returns.
    if (trace == JudgedTrace::ReturnLoss) {
        returnLoss.reserve(values.size());
        for (const double v : values)
            returnLoss.push_back(returnLossOf(file, v));
        values = returnLoss;
    }
    const bool largerWorse = trace == JudgedTrace::Vswr;
    const double judgedLimit = trace == JudgedTrace::ReturnLoss ? std::fabs(limit) : limit;
    const bool fits = limitFitsTrace(trace, limit);
    // A NaN limit makes judgeValues skip the verdict yet still find the worst sample, so a VSWR
    // limit of 0.9 reports a worst point without pass or fail.
    const ValueJudgement j =
        judgeValues(values, fits ? judgedLimit : std::numeric_limits<double>::quiet_NaN(), largerWorse);
    auto point = [&](std::size_t i) { return TracePoint{i, samplePosition(file, i), values[i]}; };

    LimitVerdict result;
    result.trace = trace;
    result.limit = judgedLimit;
    result.verdict = j.verdict;
    result.margin = std::numeric_limits<double>::quiet_NaN();
    // Tested first, because a limit that is not finite fails the fit test as well.
    if (!std::isfinite(limit))
        result.reason = NoVerdictReason::NoLimit;
    else if (!fits)
        result.reason = NoVerdictReason::NotAValue;
    else if (j.verdict == Verdict::None)
        result.reason = NoVerdictReason::TooFewSamples;
    if (j.worst) {
        result.worst = point(*j.worst);
        // Positive means inside the limit for both traces: return loss 17 against 20 gives -3,
        // VSWR 1.25 against 1.5 gives 0.25.
        if (fits)
            result.margin =
                largerWorse ? judgedLimit - result.worst->value : result.worst->value - judgedLimit;
    }
    for (const SampleRun &run : j.excursions)
        result.excursions.push_back({point(run.first), point(run.last), point(run.worst)});
    return result;
}

LimitVerdict judge(const TLVFile &file, std::optional<double> limit)
{
    return judge(file, openingTrace(file), limit.value_or(double(file.dataTrail.limit)));
}

const char *quantityName(JudgedTrace trace)
{
    return trace == JudgedTrace::ReturnLoss ? "return loss" : "VSWR";
}

const char *quantityUnit(JudgedTrace trace)
{
    return trace == JudgedTrace::ReturnLoss ? "dB" : "ratio";
}

std::string limitText(double limit)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", limit);
    return text;
}

std::string noVerdictText(const LimitVerdict &verdict)
{
    switch (verdict.reason) {
    case NoVerdictReason::None:
        break;
    case NoVerdictReason::NoLimit:
        return "no limit to judge against";
    // Only a VSWR limit gets here, as every finite return-loss limit fits, so the text shows the
    // number as it was given.
    case NoVerdictReason::NotAValue:
        return "limit " + limitText(verdict.limit) + " is not a " + quantityName(verdict.trace) + " value";
    case NoVerdictReason::TooFewSamples:
        return "no sample to judge";
    }
    return {};
}

} // namespace lumo
