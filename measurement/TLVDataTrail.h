#pragma once
// The 6-byte trail after the samples: limit line value and number of stored markers.
#include "measurement/ByteCodec.h"

#include <cstdint>

struct TLVDataTrail {
    static constexpr std::size_t size = 6;

    float limit = 0; // in the unit of the shown trace (dB or VSWR)
    std::int16_t markerCount = 0;

    static TLVDataTrail decode(lumo::ByteSpan bytes);
    void encode(lumo::MutableByteSpan bytes) const;

    bool operator==(const TLVDataTrail &) const = default;
};
