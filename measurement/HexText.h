#pragma once
// The hexadecimal text form of a measurement file: every byte as two hexadecimal digits, high digit first.
#include <cstdint>
#include <span>
#include <vector>

namespace lumo {

// Turns the text's characters, two at a time, into bytes. A pair that is not two hexadecimal digits gives a
// zero byte; a last odd character is ignored. The text is single-byte (Windows-1252), so every byte is one
// character.
std::vector<std::uint8_t> hexTextToBytes(std::span<const std::uint8_t> text);

} // namespace lumo
