/*
 * Decoding happens in one strict function; the whole-string functions walk their input by calling
 * it with a running index, then copy or replace the bytes it stepped over. They tell a failed
 * sequence by U+FFFD together with a step of one byte, since a genuine U+FFFD takes three bytes.
 * Trimming and cutting look at single bytes and decode nothing.
 */
#include "measurement/Utf8Text.h"

namespace lumo {

// The caller keeps i below s.size(), as the first byte is read unchecked. Each call advances i by
// at least one byte, so a loop over the text ends on any input.
char32_t nextUtf8CodePoint(std::string_view s, std::size_t &i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    std::size_t extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        // The minimum is the smallest code point that needs this length. C0 80 decodes to 0, which
        // is below 0x80, so the check after the loop refuses it as overlong.
        extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // For E2 82 at the end of the text, s.size() - i is 2 and extra is 2, so the third byte is
    // missing and nothing past the end is read.
    if (s.size() - i <= extra) {
        ++i;
        return 0xFFFD;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Just the lead byte is skipped, so the byte that broke the sequence is decoded
            // afresh: E2 41 gives U+FFFD and then 'A'.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += extra + 1;
    return cp;
}

// Callers pass a valid code point, as the range is not checked here. U+20AC takes the three-byte
// branch and gives E2 82 AC.
void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string xmlSafeUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        const char32_t cp = nextUtf8CodePoint(text, i);
        const bool allowed = (cp >= 0x20 || cp == '\t' || cp == '\n' || cp == '\r') && cp != 0xFFFE &&
                             cp != 0xFFFF && !(cp == 0xFFFD && i == start + 1);
        if (allowed)
            out.append(text.substr(start, i - start));
        else
            appendUtf8(out, 0xFFFD);
    }
    return out;
}

std::string sanitizeUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t start = i;
        const char32_t cp = nextUtf8CodePoint(bytes, i);
        if (cp == 0xFFFD && i == start + 1)
            appendUtf8(out, cp);
        else
            out.append(bytes.substr(start, i - start));
    }
    return out;
}

std::string trimControlAndSpace(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and
    // would be trimmed as if they were spaces.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20)
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string_view cutUtf8(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // text[end] is the first byte left out, and it exists because the text is longer than
    // maxBytes. Cutting 61 E2 82 AC at 3 steps back over AC and 82 and stops at E2, leaving one
    // byte.
    std::size_t end = maxBytes;
    // Step back over continuation bytes so the cut never splits a character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace lumo
