#include "measurement/LimitVerdict.h"

#include "measurement/TLVFile.h"

#include <algorithm>
#include <cmath>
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
    return std::span<const double>(values).first(std::min(values.size(), file.data.size()));
}

} // namespace

ValueJudgement judgeValues(std::span<const double> values, double limit, bool largerIsWorse)
{
    ValueJudgement result;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (std::isfinite(values[i]) &&
            (!result.worst || worse(values[i], values[*result.worst], largerIsWorse)))
            result.worst = i;
    }
    if (!std::isfinite(limit) || values.size() < 2 || !result.worst)
        return result;

    std::optional<SampleRun> run;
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

bool largerIsWorse(const TLVFile &file, JudgedTrace trace)
{
    return trace == JudgedTrace::Vswr || file.dataHeader.dtfType != 1 || file.source.has_value();
}

double samplePosition(const TLVFile &file, std::size_t index)
{
    const std::size_t n = file.data.size();
    if (file.source && index < file.source->positions.size())
        return file.source->positions[index];
    const bool frequency = file.dataHeader.dtfType == 1;
    const double first = frequency ? file.header2.xMin / 1e6 : 0.0;
    const double last = frequency ? file.header2.xMax / 1e6 : double(file.header2.distance);
    if (n < 2)
        return first;
    return first + (last - first) * double(index) / double(n - 1);
}

LimitVerdict judge(const TLVFile &file, JudgedTrace trace, double limit)
{
    const std::span<const double> values = traceValues(file, trace);
    const bool largerWorse = largerIsWorse(file, trace);
    const ValueJudgement j = judgeValues(values, limit, largerWorse);
    auto point = [&](std::size_t i) { return TracePoint{i, samplePosition(file, i), values[i]}; };

    LimitVerdict result;
    result.trace = trace;
    result.limit = limit;
    result.verdict = j.verdict;
    result.margin = std::numeric_limits<double>::quiet_NaN();
    if (j.worst) {
        result.worst = point(*j.worst);
        if (std::isfinite(limit))
            result.margin = largerWorse ? limit - result.worst->value : result.worst->value - limit;
    }
    for (const SampleRun &run : j.excursions)
        result.excursions.push_back({point(run.first), point(run.last), point(run.worst)});
    return result;
}

LimitVerdict judge(const TLVFile &file, std::optional<double> limit)
{
    return judge(file, openingTrace(file), limit.value_or(double(file.dataTrail.limit)));
}

} // namespace lumo
