#include "render/TraceReduce.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumo {

std::vector<QPointF> reduceToPixelColumns(std::span<const QPointF> points, int binsPerPixel)
{
    std::vector<QPointF> out;
    reduceToPixelColumns(points, binsPerPixel, out);
    return out;
}

void reduceToPixelColumns(std::span<const QPointF> points, int binsPerPixel, std::vector<QPointF> &out)
{
    out.clear();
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
}

namespace {

void append(std::vector<QPointF> &out, QPointF p)
{
    if (out.empty() || out.back() != p)
        out.push_back(p);
}

QPointF along(QPointF a, QPointF b, double t)
{
    return QPointF(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t);
}

} // namespace

std::vector<QPointF> clipToBand(std::span<const QPointF> points, double lo, double hi)
{
    std::vector<QPointF> out;
    clipToBand(points, lo, hi, out);
    return out;
}

void clipToBand(std::span<const QPointF> points, double lo, double hi, std::vector<QPointF> &out)
{
    out.clear();
    out.reserve(points.size() + 8);
    auto clampY = [&](QPointF p) { return QPointF(p.x(), std::clamp(p.y(), lo, hi)); };
    if (points.size() == 1)
        append(out, clampY(points[0]));
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1];
        const QPointF b = points[i];
        const double dy = b.y() - a.y();
        double t0 = 0;
        double t1 = 1;
        if (dy == 0) {
            if (a.y() < lo || a.y() > hi) {
                append(out, clampY(a));
                append(out, clampY(b));
                continue;
            }
        } else {
            const double tlo = (lo - a.y()) / dy;
            const double thi = (hi - a.y()) / dy;
            t0 = std::max(t0, std::min(tlo, thi));
            t1 = std::min(t1, std::max(tlo, thi));
        }
        if (t0 > t1) { // wholly above or below the band: follow its edge
            append(out, clampY(a));
            append(out, clampY(b));
            continue;
        }
        const QPointF enter = along(a, b, t0);
        const QPointF leave = along(a, b, t1);
        append(out, clampY(a));
        append(out, QPointF(enter.x(), std::clamp(enter.y(), lo, hi)));
        append(out, QPointF(leave.x(), std::clamp(leave.y(), lo, hi)));
        append(out, clampY(b));
    }
}

} // namespace lumo
