#pragma once
// One stored marker record (46 bytes).
#include "measurement/ByteCodec.h"

#include <array>
#include <cstdint>

struct TLVDataMarker {
    static constexpr std::size_t size = 46;

    std::uint16_t markerIndex = 0; // 1 to 15
    std::uint16_t markerType = 0;  // 0: normal ("M"), 1: delta ("D")
    float domainX = 0;             // metres (distance sweep) or MHz (frequency sweep)
    float domainY = 0;             // value of the shown trace at the marker, as last drawn
    std::uint16_t reference = 0;   // reference marker number of a delta marker
    std::array<std::uint8_t, 32> reserved{};

    static TLVDataMarker decode(lumo::ByteSpan bytes);
    void encode(lumo::MutableByteSpan bytes) const;

    bool operator==(const TLVDataMarker &) const = default;
};
