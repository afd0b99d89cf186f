/*
 * Builds a measurement from a recipe by filling in headers and samples, writing it to bytes and
 * loading those bytes into a second object. The loaded object is what tests receive, and setMarker
 * then switches on markers in it directly.
 */
#include "RenderFixture.h"

#include <stdexcept>

namespace lumo::test {

TLVFile makeMeasurement(const SweepRecipe &sweep)
{
    TLVFile src;
    src.dataHeader.dtfType = static_cast<std::uint16_t>(sweep.dtfType);
    // The count and the distance are cast to 16 bits, so a recipe must keep both within 65535.
    src.dataHeader.dataCount = static_cast<std::uint16_t>(sweep.count);
    src.dataHeader.distance = static_cast<std::uint16_t>(sweep.distance);
    src.dataHeader.userDistance = static_cast<float>(sweep.distance);
    // The centre is stored in thousandths of a MHz but the span in Hz: 900 becomes 900000 and 100
    // becomes 100000000.
    src.dataHeader.centerFreq = static_cast<std::uint32_t>(sweep.centerMHz * 1000);
    src.dataHeader.span = static_cast<std::uint32_t>(sweep.spanMHz * 1e6);
    src.dataHeader.cable = 2;
    src.dataHeader.relativeVelocity = 880;
    src.dataHeader.cableLoss = 123;
    src.header.latitude = 37.5f;
    src.header.logitude = 127.25f;
    src.header2.title = sweep.title;
    src.header2.subTitle = sweep.subTitle;
    src.data.resize(std::size_t(sweep.count));
    for (int i = 0; i < sweep.count; ++i) {
        // Without a sample function, a frequency sweep rises from 1.0 to just under 1.5 and a
        // distance sweep from -40 to just under -10.
        if (sweep.sample)
            src.data[std::size_t(i)] = sweep.sample(i);
        else
            src.data[std::size_t(i)] = sweep.dtfType == 1 ? 1.0f + 0.5f * float(i) / float(sweep.count)
                                                          : -40.0f + 30.0f * float(i) / float(sweep.count);
    }
    src.dataTrail.limit = sweep.limit;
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
    // Reference 0 stands for "none given" and makes the marker refer to itself.
    m.data.reference = static_cast<std::uint16_t>(reference == 0 ? k : reference);
}

} // namespace lumo::test
