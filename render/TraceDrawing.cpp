#include "render/TraceDrawing.h"

#include "render/TraceReduce.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace lumo {

namespace {

// A wide antialiased pen over one long self-overlapping polyline is very slow to stroke; short pieces of this
// many points joined end to end (round caps and joins, so the seams look like any other join) are not.
constexpr std::size_t widePiece = 16;

void polyline(QPainter &p, std::span<const QPointF> pts)
{
    p.drawPolyline(pts.data(), int(pts.size()));
}

void polylineInPieces(QPainter &p, std::span<const QPointF> pts)
{
    if (pts.size() <= widePiece) {
        polyline(p, pts);
        return;
    }
    for (std::size_t start = 0; start + 1 < pts.size(); start += widePiece - 1) {
        const std::size_t n = std::min(widePiece, pts.size() - start);
        polyline(p, pts.subspan(start, n));
    }
}

void stroke(QPainter &p, std::span<const QPointF> pts, int style, const QColor &color, bool pieces)
{
    if (pts.size() < 2 || style < 1 || style > 3)
        return;
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (style == 3) {
        p.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (pieces)
            polylineInPieces(p, pts);
        else
            polyline(p, pts);
    } else {
        p.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        polyline(p, pts);
        if (style == 2) {
            QColor faint = color;
            faint.setAlpha(96);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(QPen(faint, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
            polyline(p, pts);
        }
    }
    p.restore();
}

} // namespace

namespace {

// Reduced and cut as the chart's trace, then stroked.
void strokeReduced(QPainter &p, std::span<const QPointF> points, QSize plot, int style, const QColor &color,
                   std::vector<QPointF> &reduced, std::vector<QPointF> &clipped)
{
    // Beyond this margin above and below the plot nothing of a two-pixel antialiased line can show.
    constexpr double margin = 8;
    if (worthReducing(points.size(), plot.width())) {
        reduceToPixelColumns(points, 2, reduced);
        points = reduced;
    }
    clipToBand(points, -margin, plot.height() + margin, clipped);
    stroke(p, clipped, style, color, true);
}

} // namespace

void TraceDrawing::draw(QPainter &p, std::span<const QPointF> points, QSize plot, int style,
                        const QColor &color)
{
    if (points.size() < 2 || style < 1 || style > 3)
        return;
    const bool dense = worthReducing(points.size(), plot.width());
    if ((style == 1 || style == 3) && dense) {
        if (const std::optional<ThinTrace::Target> target = ThinTrace::targetOf(p)) {
            drawKept(p, points, plot, style, *target, color);
            return;
        }
    }
    strokeReduced(p, points, plot, style, color, m_reduced, m_clipped);
}

void TraceDrawing::drawKept(QPainter &p, std::span<const QPointF> points, QSize plot, int style,
                            const ThinTrace::Target &target, const QColor &color)
{
    // The same points bit for bit: QPointF's own comparison is fuzzy.
    const bool same = m_keptStyle == style && m_keptTarget == target && m_keptPlot == plot &&
                      m_keptPoints.size() == points.size() &&
                      std::memcmp(m_keptPoints.data(), points.data(), points.size_bytes()) == 0;
    if (same) {
        ++m_keptDraws;
    } else {
        m_keptTarget.reset();
        m_kept.clear();
        if (style == 3) {
            // A dense trace covers each pixel column as a vertical span: the spans are thickened directly.
            m_thick.addCoverage(target, points, plot, 2.0, m_kept);
        } else {
            reduceToPixelColumns(points, 2, m_reduced);
            m_thin.addCoverage(target, m_reduced, plot, m_kept);
        }
        // Points in the caller's buffer of this drawing are kept by taking the buffer, not copied; the
        // caller fills the one handed back before each draw.
        if (points.data() == m_points.data() && points.size() == m_points.size())
            std::swap(m_points, m_keptPoints);
        else
            m_keptPoints.assign(points.begin(), points.end());
        m_keptPlot = plot;
        m_keptStyle = style;
        m_keptTarget = target;
    }
    ThinTrace::blend(p, m_kept, color);
}

void drawTraceLine(QPainter &p, std::span<const QPointF> points, QSize plot, int style, const QColor &color)
{
    TraceDrawing drawing;
    drawing.draw(p, points, plot, style, color);
}

void drawTraceLineStroked(QPainter &p, std::span<const QPointF> points, QSize plot, int style,
                          const QColor &color)
{
    std::vector<QPointF> reduced;
    std::vector<QPointF> clipped;
    strokeReduced(p, points, plot, style, color, reduced, clipped);
}

void drawTraceLinePlain(QPainter &p, std::span<const QPointF> points, int style, const QColor &color)
{
    stroke(p, points, style, color, false);
}

} // namespace lumo
