#pragma once
// A theme colour (0x00BBGGRR) as a QColor.
#include "render/TRenderOption.h"

#include <QColor>

namespace lumo {

inline QColor themeColor(TColor c, int alpha = 255)
{
    return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff), alpha);
}

} // namespace lumo
