/*
 * Turns a position in a sweep into a sample index and fills a marker slot from that sample; the
 * traces must be built before a marker is placed.
 */
#include "SampleWriter.h"

#include <algorithm>
#include <cmath>

namespace lumo::samples {

std::size_t nearestSample(const TLVFile &file, double x, double x0, double x1)
{
    const double n = file.dataHeader.dataCount;
    // For 1001 samples over 0 to 150, 47.8 gives 318.67 and so index 319. Positions outside the
    // sweep clamp to its ends.
    const double position = std::round((n - 1) * (x - x0) / (x1 - x0));
    return static_cast<std::size_t>(std::clamp(position, 0.0, n - 1));
}

void placeMarker(TLVFile &file, int number, int markerType, int reference, float domainX, std::size_t sample,
                 bool vswrView)
{
    TLVDataMarker2 &slot = file.markers[number];
    slot.use = true;
    slot.have = true;
    slot.data.markerIndex = static_cast<std::uint16_t>(number);
    slot.data.markerType = static_cast<std::uint16_t>(markerType);
    slot.data.reference = static_cast<std::uint16_t>(reference);
    slot.data.domainX = domainX;
    slot.data.domainY = static_cast<float>(vswrView ? file.vswr.values[sample] : file.dtf_rl.values[sample]);
}

} // namespace lumo::samples
