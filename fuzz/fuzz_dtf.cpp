// The whole distance-to-fault path on arbitrary text: the Touchstone reader, the transform with options
// taken from the first bytes, the distance sweep's measurement and its ".dat" bytes read back.
#include "measurement/DistanceToFault.h"
#include "measurement/TLVFile.h"
#include "measurement/TouchstoneReader.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

lumo::DtfOptions optionsFrom(const std::uint8_t *data)
{
    static constexpr lumo::DtfWindow windows[] = {lumo::DtfWindow::Rectangular, lumo::DtfWindow::Hann,
                                                  lumo::DtfWindow::Kaiser};
    static constexpr lumo::DtfMode modes[] = {lumo::DtfMode::Auto, lumo::DtfMode::BandPass,
                                              lumo::DtfMode::LowPass};
    lumo::DtfOptions o;
    o.points = 2 + (data[0] | (data[1] & 0x0f) << 8); // 2 … 4097
    o.window = windows[(data[1] >> 4) % 3];
    o.mode = modes[(data[1] >> 6) % 3];
    o.rangeM = data[2] == 0 ? 0 : static_cast<double>(data[2]) * static_cast<double>(1 + data[3]) / 4;
    o.lossDbPer100m = (data[3] & 0x0f) / 2.0;
    o.velocityFactor = 0.5 + (data[3] >> 4) / 32.0;
    return o;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    const lumo::DtfOptions options = optionsFrom(data);
    const std::string_view text(reinterpret_cast<const char *>(data + 4), size - 4);
    const lumo::TouchstoneResult r = lumo::parseTouchstone(text, 1);
    if (!r || r.data->frequencyHz.size() > 4096)
        return 0;
    const lumo::TouchstoneData &d = *r.data;
    const lumo::DtfResult result = lumo::distanceToFault(d.frequencyHz, d.s11, options);
    if (result.sweep.has_value() == !result.error.empty())
        std::abort(); // a sweep, or the reason there is none
    lumo::DtfMeasurement made = lumo::measurementFromDtf(result, d.frequencyHz, options);
    if (!made.file) {
        if (made.error.empty())
            std::abort();
        return 0;
    }
    if (made.file->data.size() != static_cast<std::size_t>(options.points))
        std::abort();
    std::vector<std::uint8_t> bytes;
    made.file->saveToStream(bytes);
    TLVFile back;
    if (!back.loadFromStream(bytes))
        std::abort(); // what the transform saves always reads back
    return 0;
}
