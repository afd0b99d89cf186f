#pragma once
// The 38-byte sweep header that follows the file header.
#include "measurement/ByteCodec.h"

#include <cstdint>

struct TLVDataHeader {
    static constexpr std::size_t size = 38;

    std::uint16_t dtfType = 0;    // 0: distance sweep (samples in dB), 1: frequency sweep (samples are VSWR)
    std::uint32_t centerFreq = 0; // kHz
    std::uint32_t span = 0;       // Hz
    std::uint16_t cable = 0;      // cable model number (see render/CableList.h)
    std::uint16_t relativeVelocity = 0; // thousandths
    std::uint16_t cableLoss = 0;        // thousandths
    std::int16_t txPower = 0;
    std::uint16_t distance = 0; // whole metres; 0 means userDistance applies
    float userDistance = 0;     // metres
    std::uint16_t point = 0;
    std::uint16_t filterType = 0;
    std::uint32_t resolutionFreq = 0;     // Hz
    std::uint32_t resolutionDistance = 0; // 1/10000 m
    std::uint16_t dataCount = 0;          // number of samples

    // `bytes` holds at least `size` bytes.
    static TLVDataHeader decode(lumo::ByteSpan bytes);
    void encode(lumo::MutableByteSpan bytes) const;

    bool operator==(const TLVDataHeader &) const = default;
};
