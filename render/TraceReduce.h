#pragma once
// Thinning of a dense trace before it is stroked: a plot cannot show more than a few points per pixel column,
// so each column keeps its first, lowest, highest and last point, in sample order. The stroked picture stays
// the same to the eye while the painter handles a few points per column instead of thousands.
#include <QPointF>

#include <cmath>
#include <span>
#include <vector>

namespace lumo {

// Points in plot coordinates, x ascending. Consecutive points whose x falls into the same bin (floor(x *
// binsPerPixel)) are reduced to at most four: first, lowest y, highest y, last, kept in their original order.
// Two bins per pixel keep the sideways spread of a dense antialiased line, so its shading stays the same.
std::vector<QPointF> reduceToPixelColumns(std::span<const QPointF> points, int binsPerPixel = 1);
// The same into out, whose storage is reused.
void reduceToPixelColumns(std::span<const QPointF> points, int binsPerPixel, std::vector<QPointF> &out);

// The same reduction fed one point at a time (for points that are computed on the way), appended to out.
class PixelColumnReducer {
public:
    PixelColumnReducer(int binsPerPixel, std::vector<QPointF> &out) : m_bins(binsPerPixel), m_out(out) {}

    void add(QPointF p)
    {
        const double bin = p.x() * m_bins;
        if (m_count > 0 && bin >= m_bin && bin < m_bin + 1) {
            // Written to compile without branches: on a noisy trace they would be mispredicted often.
            const bool lower = p.y() < m_low.y();
            const bool higher = p.y() > m_high.y();
            m_low = lower ? p : m_low;
            m_lowAt = lower ? m_count : m_lowAt;
            m_high = higher ? p : m_high;
            m_highAt = higher ? m_count : m_highAt;
            m_last = p;
            ++m_count;
            return;
        }
        flush();
        m_bin = std::floor(bin);
        m_first = m_low = m_high = m_last = p;
        m_lowAt = m_highAt = 0;
        m_count = 1;
    }

    // Writes out the bin gathered last; the next point starts a new one.
    void flush();

private:
    int m_bins;
    std::vector<QPointF> &m_out;
    double m_bin = 0;        // the bin holds x * binsPerPixel in [m_bin, m_bin + 1)
    std::size_t m_count = 0; // points in it so far
    QPointF m_first;
    QPointF m_low;
    QPointF m_high;
    QPointF m_last;
    std::size_t m_lowAt = 0; // index within the bin
    std::size_t m_highAt = 0;
};

// The polyline cut to the horizontal band lo <= y <= hi: every part inside the band is kept exactly, and
// whatever runs outside is replaced by a path along the band's edge, so the painter never meets coordinates
// far outside the plot. Points must have finite coordinates.
std::vector<QPointF> clipToBand(std::span<const QPointF> points, double lo, double hi);
// The same into out, whose storage is reused.
void clipToBand(std::span<const QPointF> points, double lo, double hi, std::vector<QPointF> &out);

// True when reducing pays: the trace has clearly more points than the plot has pixel columns.
inline bool worthReducing(std::size_t count, int plotWidth)
{
    return count > 4 * static_cast<std::size_t>(plotWidth > 0 ? plotWidth : 0) + 8;
}

} // namespace lumo
