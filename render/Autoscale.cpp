#include "render/Autoscale.h"

#include "measurement/TLVFile.h"

namespace lumo {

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
    const AutoscaleResult rl = autoscale(lv.dtf_rl.min, lv.dtf_rl.max, margin);
    st.scale[lvrtRL].refLevel = rl.refLevel;
    st.scale[lvrtRL].perDiv = rl.perDiv;
    const AutoscaleResult vswr = autoscale(lv.vswr.min, lv.vswr.max, margin);
    st.scale[lvrtVSWR].refLevel = vswr.refLevel;
    st.scale[lvrtVSWR].perDiv = vswr.perDiv;
}

} // namespace lumo
