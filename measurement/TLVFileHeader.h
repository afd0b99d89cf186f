#pragma once
// The 398-byte file header at the start of every measurement file.
#include "measurement/ByteCodec.h"

#include <array>
#include <cstdint>

// Single-byte texts (Windows-1252) that end at their first zero byte or fill the whole array.
using TLVString64 = std::array<std::uint8_t, 64>;
using TLVString32 = std::array<std::uint8_t, 32>;

struct TLVFileHeader {
    static constexpr std::size_t size = 398;

    std::int32_t len = 0; // bytes that follow this header: file size - 398
    TLVString64 model{};
    TLVString64 ssid{};
    TLVString64 swVersion{};
    TLVString32 datetime{};
    std::array<std::uint8_t, 64> title{};    // UTF-8, zero-padded
    std::array<std::uint8_t, 64> subTitle{}; // UTF-8, zero-padded
    float latitude = 0;
    float logitude = 0;
    std::int16_t modeType = 0; // 0 and 2: return-loss view, 1 and 3: VSWR view, others: VSWR
    std::array<std::uint8_t, 32> reserved{};

    // `bytes` holds at least `size` bytes.
    static TLVFileHeader decode(lumo::ByteSpan bytes);
    void encode(lumo::MutableByteSpan bytes) const;

    bool operator==(const TLVFileHeader &) const = default;
};
