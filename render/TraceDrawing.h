#pragma once
// Stroking of the chart trace in its three styles, fast for traces far denser than the plot's pixel columns.
#include "render/ThickTrace.h"

#include <QColor>
#include <QPointF>
#include <QSize>
#include <span>
#include <vector>

class QPainter;

namespace lumo {

// Draws the chart trace, keeping its working buffers from one paint to the next.
class TraceDrawing {
public:
    // Draws the trace through points (plot coordinates, x ascending) in style 1 (antialiased, pen 1), 2 (as
    // 1, then the same line again without antialiasing at alpha 96) or 3 (antialiased, pen 2); any other
    // style draws nothing. plot is the plot's size in pixels: denser traces are reduced to what its columns
    // can show, and the line is cut a few pixels outside its top and bottom edges. Points must have finite
    // coordinates.
    void draw(QPainter &p, std::span<const QPointF> points, QSize plot, int style, const QColor &color);

    // A buffer for the caller's trace points, kept between paints.
    std::vector<QPointF> &points() { return m_points; }

private:
    std::vector<QPointF> m_points;
    std::vector<QPointF> m_reduced;
    std::vector<QPointF> m_clipped;
    ThickTrace m_thick;
};

// The same as TraceDrawing::draw with buffers of its own.
void drawTraceLine(QPainter &p, std::span<const QPointF> points, QSize plot, int style, const QColor &color);

// The same trace without any reduction or splitting: one polyline per pass.
void drawTraceLinePlain(QPainter &p, std::span<const QPointF> points, int style, const QColor &color);

} // namespace lumo
