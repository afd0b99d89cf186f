#include "RenderFixture.h"

#include <stdexcept>

namespace lumo::test {

TLVFile makeMeasurement(const SweepSpec &spec)
{
    TLVFile src;
    src.dataHeader.dtfType = static_cast<std::uint16_t>(spec.dtfType);
    src.dataHeader.dataCount = static_cast<std::uint16_t>(spec.count);
    src.dataHeader.distance = static_cast<std::uint16_t>(spec.distance);
    src.dataHeader.userDistance = static_cast<float>(spec.distance);
    src.dataHeader.centerFreq = static_cast<std::uint32_t>(spec.centerMHz * 1000);
    src.dataHeader.span = static_cast<std::uint32_t>(spec.spanMHz * 1e6);
    src.dataHeader.cable = 2;
    src.dataHeader.relativeVelocity = 880;
    src.dataHeader.cableLoss = 123;
    src.header.latitude = 37.5f;
    src.header.logitude = 127.25f;
    src.header2.title = spec.title;
    src.header2.subTitle = spec.subTitle;
    src.data.resize(std::size_t(spec.count));
    for (int i = 0; i < spec.count; ++i) {
        if (spec.sample)
            src.data[std::size_t(i)] = spec.sample(i);
        else
            src.data[std::size_t(i)] = spec.dtfType == 1 ? 1.0f + 0.5f * float(i) / float(spec.count)
                                                         : -40.0f + 30.0f * float(i) / float(spec.count);
    }
    src.dataTrail.limit = spec.limit;
    std::vector<std::uint8_t> bytes;
    src.saveToStream(bytes);
    TLVFile lv;
    if (!lv.loadFromStream(bytes))
        throw std::runtime_error("fixture did not load");
    return lv;
}

void setMarker(TLVFile &lv, int k, int type, float x, int reference)
{
    TLVDataMarker2 &m = lv.markers[k];
    m.use = true;
    m.have = true;
    m.data.markerType = static_cast<std::uint16_t>(type);
    m.data.domainX = x;
    m.data.reference = static_cast<std::uint16_t>(reference == 0 ? k : reference);
}

} // namespace lumo::test
