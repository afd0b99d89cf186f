/*
 * Turns samples into text lines: csvText asks formatFixed6 for each requested position, so a short
 * trace still yields the full number of lines.
 */
#include "measurement/CsvExport.h"

#include <array>
#include <charconv>
#include <cmath>

namespace lumo {

std::string formatFixed6(double value, char decimalSeparator)
{
    std::string text;
    if (std::isnan(value)) {
        text = "NAN";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-INF" : "INF";
    } else {
        // to_chars is independent of the C library's locale; the separator is put in afterwards.
        std::array<char, 400> buffer{};
        // The largest finite double needs 309 integer digits, so with sign, point and six decimals
        // it fits in 400 characters and result.ptr marks the end of the text.
        const auto result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 6);
        text.assign(buffer.data(), result.ptr);
        if (const auto dot = text.find('.'); dot != std::string::npos)
            text[dot] = decimalSeparator;
    }
    // Eight is a minimum width: -INF gains four spaces, 12.5 keeps its nine characters.
    if (text.size() < 8)
        text.insert(0, 8 - text.size(), ' ');
    return text;
}

std::string csvText(const TLVFileData &trace, std::size_t count, char decimalSeparator)
{
    std::string out;
    out.reserve(count * 12);
    for (std::size_t i = 0; i < count; ++i) {
        out += formatFixed6(i < trace.values.size() ? trace.values[i] : 0.0, decimalSeparator);
        out += "\r\n";
    }
    return out;
}

} // namespace lumo
