/*
 * Thins a dense trace to a few points per horizontal bin and cuts a polyline to a horizontal band.
 * The forms that return a vector call the ones that fill out, which clear it first, so points must
 * not view out's own storage. The reducer keeps one bin open, and a bin's points reach the output
 * only when it is flushed.
 */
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
    PixelColumnReducer reducer(binsPerPixel, out);
    for (const QPointF &p : points)
        reducer.add(p);
    // add() closes a bin only when a point outside it arrives, so without this the trace's last
    // bin would be lost.
    reducer.flush();
}

void PixelColumnReducer::flush()
{
    if (m_count == 0)
        return;
    // First, lowest, highest and last in the order they came; a point that is several of them once.
    struct Kept {
        std::size_t at;
        QPointF p;
    };
    // With y values 5, 2, 9 the indexes are 0, 1, 2 and 2: sorting restores sample order and the
    // repeated 2 is written once. Comparing indexes, not coordinates, keeps separate samples that
    // happen to be equal.
    std::array<Kept, 4> keep{{{0, m_first}, {m_lowAt, m_low}, {m_highAt, m_high}, {m_count - 1, m_last}}};
    std::sort(keep.begin(), keep.end(), [](const Kept &a, const Kept &b) { return a.at < b.at; });
    for (std::size_t i = 0; i < keep.size(); ++i)
        if (i == 0 || keep[i].at != keep[i - 1].at)
            m_out.push_back(keep[i].p);
    // A second flush then writes nothing, and the next add() starts a new bin.
    m_count = 0;
}

namespace {

void append(std::vector<QPointF> &out, QPointF p)
{
    // QPointF compares fuzzily, so a nearly equal neighbour is dropped too.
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
    // A single point forms no segment, so the loop below would skip it.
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
            // The fractions of the segment at which it meets each edge; which comes first depends
            // on the sign of dy. From y = -10 to 30 in the band 0 to 20 they are 0.25 and 0.75.
            const double tlo = (lo - a.y()) / dy;
            const double thi = (hi - a.y()) / dy;
            t0 = std::max(t0, std::min(tlo, thi));
            t1 = std::min(t1, std::max(tlo, thi));
        }
        // From y = -30 to -10 in the band 0 to 20, t0 is 1.5 and t1 stays 1.
        if (t0 > t1) { // wholly above or below the band: follow its edge
            append(out, clampY(a));
            append(out, clampY(b));
            continue;
        }
        const QPointF enter = along(a, b, t0);
        const QPointF leave = along(a, b, t1);
        append(out, clampY(a));
        // Clamped again because rounding in along() can land just outside the band.
        append(out, QPointF(enter.x(), std::clamp(enter.y(), lo, hi)));
        append(out, QPointF(leave.x(), std::clamp(leave.y(), lo, hi)));
        append(out, clampY(b));
    }
}

} // namespace lumo
