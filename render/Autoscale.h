#pragma once
// Reference level and scale that fit a trace's value range with a margin around it.
#include "render/TRenderSetting.h"

class TLVFile;

namespace lumo {

struct AutoscaleResult {
    double refLevel = 0;
    double perDiv = 0;
};

// The y scale for a trace whose values lie in [min, max], with margin m as a fraction of the range:
// o = (max - min) * m, ref = roundTo2(max + o / 2), div = roundTo2((max - min + o) / 10); when the bottom of
// the plot (ref - 10 * div) would cut off min, div is doubled and ref raised by 1.5 * div. A constant trace
// gets perDiv 0.
AutoscaleResult autoscale(double min, double max, double margin);

// Applies autoscale to both traces of lv (return loss first, then VSWR) in st; startDistance and the limit
// are left alone. A trace reaching an infinite value is scaled to its finite values.
void autoscaleSetting(TRenderSetting &st, const TLVFile &lv, double margin);

// Autoscales the shown trace (st.drawType) when none of its values lies within its scale, so a chart never
// opens empty (a Touchstone sweep of VSWR 2.3 to 4.1 under a 1 to 2 scale). A trace that shows at all
// keeps its scale.
void autoscaleWhenOffScale(TRenderSetting &st, const TLVFile &lv, double margin);

} // namespace lumo
