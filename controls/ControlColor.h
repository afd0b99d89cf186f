#pragma once
// Colours of the controls are given as the program's colour values 0x00BBGGRR (red in the low byte).
#include <QColor>
#include <cstdint>

namespace lumo {

// The colour of a 0x00BBGGRR value.
inline QColor controlColor(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The 0x00BBGGRR value of a colour.
inline std::uint32_t controlColorValue(const QColor &c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

} // namespace lumo
