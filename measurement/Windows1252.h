#pragma once
// The single-byte code page of measurement texts (Windows-1252) to and from UTF-8.
#include <string>
#include <string_view>

namespace lumo {

// Every byte maps to one character; the five bytes that Windows-1252 leaves undefined map to U+0081,
// U+008D, U+008F, U+0090 and U+009D, as the platform's own conversion does.
std::string windows1252ToUtf8(std::string_view bytes);

// Characters without a Windows-1252 byte become '?'; invalid UTF-8 bytes too.
std::string utf8ToWindows1252(std::string_view utf8);

// The Unicode code point of one byte.
char32_t windows1252ToCodePoint(unsigned char byte);

} // namespace lumo
