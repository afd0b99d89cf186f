/*
 * Collects the inputs of a chart drawing into one value, with a digest representing the samples of
 * the shown trace. of() first copies settings, file headers and markers through withoutDigest,
 * then hashes the trace that this step pointed at. The file and the trace are held by address, so
 * they must outlive any use of those pointers.
 */
#include "render/ChartInputs.h"

#include "measurement/TLVFile.h"
#include "platform/LocaleFormat.h"
#include "render/CableList.h"
#include "render/TLVRender.h"

#include <bit>
#include <span>

namespace lumo {

namespace {

// A digest of every value's bits, in sixteen independent lanes so that the multiplications overlap and it
// runs near memory speed.
std::uint64_t digest(std::span<const double> values)
{
    constexpr std::uint64_t prime = 0x100000001b3ULL;
    constexpr std::size_t lanes = 16;
    std::array<std::uint64_t, lanes> lane{};
    // Different starting values keep equal samples in different lanes from giving equal lanes.
    for (std::size_t k = 0; k < lanes; ++k)
        lane[k] = 0xcbf29ce484222325ULL + 0x9e3779b97f4a7c15ULL * k;
    std::size_t i = 0;
    for (; i + lanes <= values.size(); i += lanes) {
        for (std::size_t k = 0; k < lanes; ++k)
            lane[k] = (lane[k] ^ std::bit_cast<std::uint64_t>(values[i + k])) * prime;
    }
    // The rest goes to lane 0: of 20 values, 16 fill the lanes once and the last 4 follow in lane
    // 0.
    for (; i < values.size(); ++i)
        lane[0] = (lane[0] ^ std::bit_cast<std::uint64_t>(values[i])) * prime;
    std::uint64_t d = values.size();
    for (std::size_t k = 0; k < lanes; ++k)
        d = (d ^ std::rotl(lane[k], int(4 * k))) * prime;
    return d;
}

} // namespace

ChartInputs ChartInputs::of(const TLVRender &render, const TLVFile &lv, QSize size, float scale,
                            const QFont &font)
{
    ChartInputs in = withoutDigest(render, lv, size, scale, font);
    in.traceDigest = in.digestOfTrace();
    return in;
}

// Returns 0 without a trace. Bits are hashed, so 0.0 and -0.0 count as different.
std::uint64_t ChartInputs::digestOfTrace() const
{
    return trace ? digest(std::span<const double>(trace, traceSize)) : 0;
}

ChartInputs ChartInputs::withoutDigest(const TLVRender &render, const TLVFile &lv, QSize size, float scale,
                                       const QFont &font)
{
    const TRenderSetting &st = *render.fRenderSetting;
    ChartInputs in;
    in.size = size;
    in.scale = scale;
    in.font = font;
    in.draws = render.drawCount();
    in.theme = render.fRenderOption->currentTheme();
    in.drawType = st.drawType;
    in.markerTableDraw = st.markerTableDraw;
    in.legendDraw = st.legendDraw;
    in.limitDraw = st.limitDraw;
    in.scales = st.scale;
    in.comparison = st.comparison.get();
    for (std::size_t i = 0; i < render.items.size(); ++i)
        in.selected[i] = render.items[i].sel;
    in.markerScroll = render.markerScroll;
    in.file = &lv;
    in.header = lv.header;
    in.dataHeader = lv.dataHeader;
    in.header2 = lv.header2;
    in.dataTrail = lv.dataTrail;
    in.markers = lv.markers;
    // Only the shown trace is taken, so changed samples in the other one leave the digest alone.
    const TLVFileData *trace = st.drawType == lvrtRL     ? &lv.dtf_rl
                               : st.drawType == lvrtVSWR ? &lv.vswr
                                                         : nullptr;
    if (trace) {
        in.trace = trace->values.data();
        in.traceSize = trace->values.size();
    }
    in.language = render.fRenderOption->chartLanguage;
    // The name, not just the number, because reloading the cable list can change it.
    in.cable = cableName(lv.dataHeader.cable);
    in.decimalPoint = decimalSeparator(QLocale());
    return in;
}

} // namespace lumo
