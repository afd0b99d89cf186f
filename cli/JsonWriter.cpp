/*
 * Builds JSON by appending to one string and places the commas itself. m_first is a stack with one
 * flag per open container, and values, keys and opening brackets pass through separate(), which
 * looks at the innermost flag. A key sets m_afterKey so that its value gets no comma. Callers must
 * pair each begin with its end and follow each key with one value.
 */
#include "cli/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace lumo::cli {

void JsonWriter::separate()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_first.empty()) {
        // For 1 and 2 in an array, the first call finds true and only clears it; the second finds
        // false and adds the comma.
        if (!m_first.back())
            m_text += ',';
        m_first.back() = false;
    }
}

JsonWriter &JsonWriter::beginObject()
{
    // Has to run before the push: the comma belongs to the enclosing container, whose flag is on
    // top until then.
    separate();
    m_text += '{';
    m_first.push_back(true);
    return *this;
}

JsonWriter &JsonWriter::endObject()
{
    m_text += '}';
    // Uncovers the parent's flag, which was cleared when this object began, so a following sibling
    // gets its comma.
    m_first.pop_back();
    return *this;
}

JsonWriter &JsonWriter::beginArray()
{
    separate();
    m_text += '[';
    m_first.push_back(true);
    return *this;
}

JsonWriter &JsonWriter::endArray()
{
    m_text += ']';
    m_first.pop_back();
    return *this;
}

JsonWriter &JsonWriter::key(std::string_view name)
{
    separate();
    m_text += quote(name);
    m_text += ':';
    m_afterKey = true;
    return *this;
}

std::string JsonWriter::formatNumber(double number)
{
    if (!std::isfinite(number))
        return "null";
    std::array<char, 64> buffer{};
    // to_chars ignores the locale, so the decimal sign stays a point. It writes no terminator;
    // result.ptr marks the end.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), result.ptr);
}

JsonWriter &JsonWriter::value(double number)
{
    separate();
    m_text += formatNumber(number);
    return *this;
}

JsonWriter &JsonWriter::value(std::int64_t number)
{
    separate();
    m_text += std::to_string(number);
    return *this;
}

JsonWriter &JsonWriter::value(bool flag)
{
    separate();
    m_text += flag ? "true" : "false";
    return *this;
}

JsonWriter &JsonWriter::nullValue()
{
    separate();
    m_text += "null";
    return *this;
}

JsonWriter &JsonWriter::value(std::string_view utf8)
{
    separate();
    m_text += quote(utf8);
    return *this;
}

JsonWriter &JsonWriter::array(std::span<const double> numbers)
{
    beginArray();
    for (double number : numbers)
        value(number);
    return endArray();
}

JsonWriter &JsonWriter::array(std::span<const float> numbers)
{
    beginArray();
    for (float number : numbers)
        value(static_cast<double>(number));
    return endArray();
}

std::string JsonWriter::quote(std::string_view utf8)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (char c : utf8) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace lumo::cli
