// A chart never opens empty: a shown trace that lies wholly outside its scale is autoscaled, one that shows
// at all keeps the scale it opens with.
#include "measurement/TLVFile.h"
#include "render/Autoscale.h"

#include <gtest/gtest.h>

namespace {

TLVFile withTrace(TLVRenderType type, double min, double max)
{
    TLVFile f;
    f.data = {1, 2, 3};
    TLVFileData &trace = type == lvrtRL ? f.dtf_rl : f.vswr;
    trace.values = {min, (min + max) / 2, max};
    trace.min = min;
    trace.max = max;
    return f;
}

} // namespace

TEST(OpeningScale, OnlyATraceWhollyOutsideItsScaleIsAutoscaled)
{
    struct Case {
        TLVRenderType type;
        double min;
        double max;
        bool rescaled;
    };
    const Case cases[] = {
        {lvrtVSWR, 2.3, 4.1, true},   // above the 1 … 2 scale
        {lvrtVSWR, 1.02, 1.6, false}, // within it
        {lvrtVSWR, 1.5, 3.0, false},  // partly within: the user sees it and keeps the usual scale
        {lvrtRL, 5, 25, true},        // positive return loss above 0 dB
        {lvrtRL, -90, -70, true},     // below -60 dB
        {lvrtRL, -30, -10, false},    // within 0 … -60 dB
        {lvrtVSWR, 3, 3, true},       // constant, off scale
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + " … " + std::to_string(c.max));
        const TLVFile f = withTrace(c.type, c.min, c.max);
        TRenderSetting st;
        st.drawType = c.type;
        const TRenderSetting before = st;
        lumo::autoscaleWhenOffScale(st, f, 0.1);
        const TRenderScale &s = st.scale[c.type];
        EXPECT_EQ(s != before.scale[c.type], c.rescaled);
        if (c.rescaled) { // the whole trace now shows
            EXPECT_GE(s.refLevel, c.max);
            EXPECT_LE(s.refLevel - 10 * s.perDiv, c.min);
        }
        // The other trace's scale is untouched.
        EXPECT_EQ(st.scale[c.type == lvrtRL ? lvrtVSWR : lvrtRL],
                  before.scale[c.type == lvrtRL ? lvrtVSWR : lvrtRL]);
    }
}
