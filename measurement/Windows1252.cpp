/*
 * Both directions go through Unicode code points: a byte becomes a code point that is appended as
 * UTF-8, and decoded UTF-8 is searched for its byte. The same table serves both, as an index
 * lookup one way and a linear search the other, so every byte survives a round trip.
 */
#include "measurement/Windows1252.h"

#include "measurement/Utf8Text.h"

#include <array>
#include <cstdint>

namespace lumo {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t windows1252ToCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return highControls[byte - 0x80];
    return byte;
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        appendUtf8(out, windows1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToWindows1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = nextUtf8CodePoint(utf8, i);
        // U+0080 to U+009F are left to the table search, because those byte values stand for other
        // characters: U+0081 is found there, while U+0085 is not and becomes '?'.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        for (std::size_t k = 0; k < highControls.size(); ++k) {
            if (highControls[k] == cp) {
                // The position in the table is the offset from 0x80, so U+20AC at index 0 becomes
                // byte 0x80.
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        out += mapped;
    }
    return out;
}

} // namespace lumo
