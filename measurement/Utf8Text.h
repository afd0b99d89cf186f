#pragma once
// UTF-8 helpers for the title fields and the code page conversion.
#include <cstddef>
#include <string>
#include <string_view>

namespace lumo {

// Decodes the character at `i` and advances past it; an invalid or truncated sequence gives U+FFFD and
// advances one byte.
char32_t nextUtf8CodePoint(std::string_view text, std::size_t &i);

void appendUtf8(std::string &out, char32_t codePoint);

// Decodes bytes as UTF-8, each invalid sequence replaced by U+FFFD; the result is valid UTF-8.
std::string sanitizeUtf8(std::string_view bytes);

// The text with every character that XML 1.0 does not allow (controls other than tab, line feed and
// carriage return, U+FFFE, U+FFFF) and every invalid sequence replaced by U+FFFD: a title or a file name
// written into an XML document keeps it well-formed.
std::string xmlSafeUtf8(std::string_view text);

// Removes leading and trailing characters with code <= U+0020 (including NUL).
std::string trimControlAndSpace(std::string_view text);

// The longest prefix of at most `maxBytes` bytes that ends on a character boundary of valid UTF-8.
std::string_view cutUtf8(std::string_view text, std::size_t maxBytes);

} // namespace lumo
