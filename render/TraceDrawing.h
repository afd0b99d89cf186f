#pragma once
// Stroking of the chart trace in its three styles, fast for traces far denser than the plot's pixel columns.
#include "render/ThickTrace.h"
#include "render/ThinTrace.h"
#include "render/TraceCoverage.h"

#include <QColor>
#include <QPointF>
#include <QSize>
#include <optional>
#include <span>
#include <vector>

class QPainter;

namespace lumo {

// Draws the chart trace, keeping its working buffers from one paint to the next.
//
// Into an image, a dense trace is written straight into the pixels: style 3 by ThickTrace, style 1 by
// ThinTrace. Its pixel coverage is kept and blended again while the style, the points, the plot and the
// painter's target stay the same (a window repaints the same trace under moving markers).
class TraceDrawing {
public:
    // Draws the trace through points (plot coordinates, x ascending) in style 1 (antialiased, pen 1), 2 (as
    // 1, then the same line again without antialiasing at alpha 96) or 3 (antialiased, pen 2); any other
    // style draws nothing. plot is the plot's size in pixels: denser traces are reduced to what its columns
    // can show, and the line is cut a few pixels outside its top and bottom edges. Points must have finite
    // coordinates.
    void draw(QPainter &p, std::span<const QPointF> points, QSize plot, int style, const QColor &color);

    // A buffer for the caller's trace points, kept between paints. What it holds after a draw is not
    // defined (a draw may take it over): the caller fills all of it before each draw.
    std::vector<QPointF> &points() { return m_points; }

    // Draws that blended the kept coverage of a style-1 or style-3 trace (for tests and benchmarks).
    long long keptDraws() const { return m_keptDraws; }

private:
    void drawKept(QPainter &p, std::span<const QPointF> points, QSize plot, int style,
                  const ThinTrace::Target &target, const QColor &color);

    std::vector<QPointF> m_points;
    std::vector<QPointF> m_reduced;
    std::vector<QPointF> m_clipped;
    ThickTrace m_thick;
    ThinTrace m_thin;
    // The dense trace's coverage and what it was worked out from.
    TraceCoverage m_kept;
    std::vector<QPointF> m_keptPoints;
    QSize m_keptPlot;
    int m_keptStyle = 0;
    std::optional<ThinTrace::Target> m_keptTarget; // empty: nothing kept
    long long m_keptDraws = 0;
};

// The same as TraceDrawing::draw with buffers of its own.
void drawTraceLine(QPainter &p, std::span<const QPointF> points, QSize plot, int style, const QColor &color);

// The trace as the painter strokes it in every style: reduced and cut as draw() does, then stroked (what
// printers and vector files get, and the look the direct drawings follow).
void drawTraceLineStroked(QPainter &p, std::span<const QPointF> points, QSize plot, int style,
                          const QColor &color);

// The same trace without any reduction or splitting: one polyline per pass.
void drawTraceLinePlain(QPainter &p, std::span<const QPointF> points, int style, const QColor &color);

} // namespace lumo
