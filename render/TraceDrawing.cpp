#include "render/TraceDrawing.h"

#include "render/TraceReduce.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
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

void TraceDrawing::draw(QPainter &p, std::span<const QPointF> points, QSize plot, int style,
                        const QColor &color)
{
    // Beyond this margin above and below the plot nothing of a two-pixel antialiased line can show.
    constexpr double margin = 8;
    const bool dense = worthReducing(points.size(), plot.width());
    if (style == 3 && dense && points.size() >= 2 && ThickTrace::canDraw(p)) {
        // A dense trace covers each pixel column as a vertical span: thicken the spans directly.
        m_thick.draw(p, points, plot, 2.0, color);
        return;
    }
    if (dense) {
        reduceToPixelColumns(points, 2, m_reduced);
        points = m_reduced;
    }
    clipToBand(points, -margin, plot.height() + margin, m_clipped);
    stroke(p, m_clipped, style, color, true);
}

void drawTraceLine(QPainter &p, std::span<const QPointF> points, QSize plot, int style, const QColor &color)
{
    TraceDrawing drawing;
    drawing.draw(p, points, plot, style, color);
}

void drawTraceLinePlain(QPainter &p, std::span<const QPointF> points, int style, const QColor &color)
{
    stroke(p, points, style, color, false);
}

} // namespace lumo
