#pragma once
// The thin trace of a dense sweep (antialiased, one pixel wide), drawn straight into a raster image.
//
// The painter strokes such a line one short piece at a time: each piece puts its ink into one pixel row (or
// column) after the other, shared between the two pixels nearest the line, and every piece is blended over
// the ones before. A dense trace runs up and down its pixel column many times, so most of its pixels are
// blended over and over. Here each piece only records how much of every pixel it lets through, as runs of
// rows per pixel column (the share let through multiplies, so its logarithm adds up along the runs); a column
// is blended once, when the trace has moved on past it. The picture is the painter's, at a fraction of the
// cost.
#include "render/TraceCoverage.h"

#include <QPointF>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QColor;
class QImage;
class QPainter;

namespace lumo {

class ThinTrace {
public:
    // Where a painter's pixels go: the image's size, the painter's origin in it and its clip (in painter
    // coordinates). The coverage of a trace depends on nothing else of the painter.
    struct Target {
        QSize image;
        QPoint offset;
        QRect clip;
        bool operator==(const Target &) const = default;
    };

    // True when p paints straight into a 32-bit image with at most a whole-pixel translation, a rectangular
    // clip, full opacity and plain source-over (as for ThickTrace). Others (printers, vector files) stroke.
    static bool canDraw(const QPainter &p);
    // The target of p when canDraw(p) holds.
    static std::optional<Target> targetOf(const QPainter &p);

    // Draws the trace through points (plot coordinates, x ascending, finite) as TraceDrawing draws style 1:
    // reduced to two bins per pixel column, cut a few pixels above and below the plot and stroked with an
    // antialiased pen one pixel wide, within the painter's clip (canDraw must hold). plot is the plot's size.
    void draw(QPainter &p, std::span<const QPointF> points, QSize plot, const QColor &color);

    // The same for points already reduced as reduceToPixelColumns(points, 2) reduces them.
    void drawReduced(QPainter &p, std::span<const QPointF> reduced, QSize plot, const QColor &color);

    // What drawReduced would blend into target, appended to out: blending out over the image then draws
    // the same pixels as drawing each part appended, one after the other.
    void addCoverage(const Target &target, std::span<const QPointF> reduced, QSize plot, TraceCoverage &out);

    // Blends coverage in color over the image p paints into (canDraw must hold).
    static void blend(QPainter &p, TraceCoverage &coverage, const QColor &color);

private:
    static constexpr int ring =
        8; // pixel columns kept open at a time (a power of two); the trace moves right

    bool begin(const Target &target);
    void bandLine(QPointF a, QPointF b);
    void line(QPointF a, QPointF b);
    void steep(QPointF a, QPointF b);
    void shallow(QPointF a, QPointF b);
    void coverPair(int column, int top, int bottom, int right, int weight);
    void cover(int column, int top, int bottom, int alpha);
    void add(int column, int top, int bottom, std::int32_t blocked);
    void finishBefore(int column);
    void finish(int column);

    std::vector<QPointF> m_reduced;
    // Per open column (column % ring), per row: the change from the row above of how much the
    // trace blocks there (minus the logarithm of the share let through, in fixed point).
    std::vector<std::int32_t> m_blocked;
    std::array<int, ring> m_top{};    // first row with a change
    std::array<int, ring> m_bottom{}; // one past the last row covered
    QRect m_clip;                     // in plot coordinates
    double m_lo = 0;                  // the band the line is cut to
    double m_hi = 0;
    int m_firstRow = 0;             // the first row kept per open column
    int m_rows = 0;                 // rows kept per open column
    int m_done = 0;                 // columns left of this are blended
    QPoint m_offset;                // plot origin in the image
    TraceCoverage *m_out = nullptr; // where finished columns go
    TraceCoverage m_coverage;       // of the trace being drawn
};

} // namespace lumo
