/*
 * Decodes pairs of hexadecimal characters into bytes, marking a bad digit with -1 on the way.
 */
#include "measurement/HexText.h"

namespace lumo {
namespace {

int hexDigit(std::uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::vector<std::uint8_t> hexTextToBytes(std::span<const std::uint8_t> text)
{
    // Halving rounds down, which drops an odd last character.
    std::vector<std::uint8_t> bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = hexDigit(text[2 * i]);
        const int low = hexDigit(text[2 * i + 1]);
        // "1F" gives 1 * 16 + 15 = 31; "4G" gives 0.
        bytes[i] = (high < 0 || low < 0) ? 0 : static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

} // namespace lumo
