#include "render/TraceReduce.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumo {

std::vector<QPointF> reduceToPixelColumns(std::span<const QPointF> points, int binsPerPixel)
{
    std::vector<QPointF> out;
    out.reserve(std::min<std::size_t>(points.size(), 4096));
    std::size_t i = 0;
    const std::size_t n = points.size();
    while (i < n) {
        const double column = std::floor(points[i].x() * binsPerPixel);
        std::size_t lo = i;
        std::size_t hi = i;
        std::size_t j = i + 1;
        while (j < n && std::floor(points[j].x() * binsPerPixel) == column) {
            if (points[j].y() < points[lo].y())
                lo = j;
            if (points[j].y() > points[hi].y())
                hi = j;
            ++j;
        }
        std::array<std::size_t, 4> keep{i, lo, hi, j - 1};
        std::sort(keep.begin(), keep.end());
        const auto last = std::unique(keep.begin(), keep.end());
        for (auto it = keep.begin(); it != last; ++it)
            out.push_back(points[*it]);
        i = j;
    }
    return out;
}

} // namespace lumo
