/*
 * Converts between numbers and bytes at a byte offset in a span. The signed and floating-point
 * functions pass through the unsigned ones of the same width, so the byte order is settled there
 * alone. The offset is not checked: the caller must make sure that the whole field lies inside the
 * span.
 */
#pragma once
// Little-endian reading and writing of the fixed-size fields of measurement files. Each value is decoded
// byte by byte, so nothing depends on the host's byte order or on the compiler's struct layout.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace lumo {

using ByteSpan = std::span<const std::uint8_t>;
using MutableByteSpan = std::span<std::uint8_t>;

inline std::uint16_t readU16(ByteSpan b, std::size_t at)
{
    // The bytes 34 12 give 0x1234.
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

inline std::int16_t readI16(ByteSpan b, std::size_t at)
{
    return static_cast<std::int16_t>(readU16(b, at));
}

inline std::uint32_t readU32(ByteSpan b, std::size_t at)
{
    // Each byte is widened before its shift; as a plain int, a byte of 0x80 or more shifted by 24
    // would reach the sign bit.
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

inline std::int32_t readI32(ByteSpan b, std::size_t at)
{
    return static_cast<std::int32_t>(readU32(b, at));
}

inline float readF32(ByteSpan b, std::size_t at)
{
    return std::bit_cast<float>(readU32(b, at));
}

inline void writeU16(MutableByteSpan b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void writeI16(MutableByteSpan b, std::size_t at, std::int16_t v)
{
    writeU16(b, at, static_cast<std::uint16_t>(v));
}

inline void writeU32(MutableByteSpan b, std::size_t at, std::uint32_t v)
{
    // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline void writeI32(MutableByteSpan b, std::size_t at, std::int32_t v)
{
    writeU32(b, at, static_cast<std::uint32_t>(v));
}

inline void writeF32(MutableByteSpan b, std::size_t at, float v)
{
    writeU32(b, at, std::bit_cast<std::uint32_t>(v));
}

// N cannot be deduced from the arguments, so callers must write it out; the bytes keep their
// order.
template <std::size_t N>
std::array<std::uint8_t, N> readBytes(ByteSpan b, std::size_t at)
{
    std::array<std::uint8_t, N> out{};
    std::memcpy(out.data(), b.data() + at, N);
    return out;
}

template <std::size_t N>
void writeBytes(MutableByteSpan b, std::size_t at, const std::array<std::uint8_t, N> &v)
{
    std::memcpy(b.data() + at, v.data(), N);
}

} // namespace lumo
