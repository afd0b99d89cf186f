#include "render/Autoscale.h"

#include "measurement/TLVFile.h"

#include <cmath>
#include <utility>

namespace lumo {
namespace {

// The trace's range; when it reaches an infinite value (the VSWR of a total reflection), the range of its
// finite values, so that the scale fits what can be drawn and the infinite points clip at the edge.
std::pair<double, double> drawableRange(const TLVFileData &trace)
{
    if (!std::isinf(trace.min) && !std::isinf(trace.max))
        return {trace.min, trace.max};
    std::pair<double, double> range{0, 0};
    bool any = false;
    for (const double v : trace.values) {
        if (!std::isfinite(v))
            continue;
        range = any ? std::pair{std::min(range.first, v), std::max(range.second, v)} : std::pair{v, v};
        any = true;
    }
    return range;
}

} // namespace

AutoscaleResult autoscale(double min, double max, double margin)
{
    const double o = (max - min) * margin;
    double ref = roundTo2(max + o / 2);
    double div = roundTo2((max - min + o) / 10);
    if (ref - 10 * div > min) {
        div *= 2;
        ref += 1.5 * div;
    }
    return {ref, div};
}

void autoscaleSetting(TRenderSetting &st, const TLVFile &lv, double margin)
{
    const auto [rlMin, rlMax] = drawableRange(lv.dtf_rl);
    const AutoscaleResult rl = autoscale(rlMin, rlMax, margin);
    st.scale[lvrtRL].refLevel = rl.refLevel;
    st.scale[lvrtRL].perDiv = rl.perDiv;
    const auto [vswrMin, vswrMax] = drawableRange(lv.vswr);
    const AutoscaleResult vswr = autoscale(vswrMin, vswrMax, margin);
    st.scale[lvrtVSWR].refLevel = vswr.refLevel;
    st.scale[lvrtVSWR].perDiv = vswr.perDiv;
}

void autoscaleWhenOffScale(TRenderSetting &st, const TLVFile &lv, double margin)
{
    const TLVFileData &trace = st.drawType == lvrtRL ? lv.dtf_rl : lv.vswr;
    TRenderScale &scale = st.scale[st.drawType == lvrtRL ? lvrtRL : lvrtVSWR];
    const double top = scale.refLevel;
    const double bottom = scale.refLevel - 10 * scale.perDiv;
    const auto [min, max] = drawableRange(trace);
    if (lv.data.empty() || !(min > top || max < bottom))
        return;
    const AutoscaleResult fit = autoscale(min, max, margin);
    if (!(fit.perDiv > 0)) { // a constant trace: one unit per division, the trace in the middle
        scale.refLevel = roundTo2(max + 5);
        scale.perDiv = 1;
        return;
    }
    scale.refLevel = fit.refLevel;
    scale.perDiv = fit.perDiv;
}

} // namespace lumo
