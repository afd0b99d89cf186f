#include "render/TraceCoverage.h"

#include "render/PixelBlend.h"

#include <QImage>

namespace lumo {

void TraceCoverage::clear()
{
    m_columns.clear();
    m_alpha.clear();
}

void TraceCoverage::beginColumn(int x, int y)
{
    m_columns.push_back({x, y, m_alpha.size()});
}

void TraceCoverage::blend(QImage &image, std::uint32_t color) const
{
    if (m_columns.empty())
        return;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const Column &column = m_columns[c];
        const std::size_t end = c + 1 < m_columns.size() ? m_columns[c + 1].first : m_alpha.size();
        uchar *row = bits + qsizetype(column.y) * stride + qsizetype(column.x) * 4;
        for (std::size_t i = column.first; i < end; ++i, row += stride) {
            const std::uint32_t a = m_alpha[i];
            if (a == 0)
                continue;
            auto *pixel = reinterpret_cast<std::uint32_t *>(row);
            *pixel = a >= 255 ? color : blendPixel(*pixel, color, a);
        }
    }
}

} // namespace lumo
