#include "render/ThinTrace.h"

#include "render/ThickTrace.h"
#include "render/TraceReduce.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumo {

namespace {

// Shares let through are kept as -ln(share) in units of 1 / 4096; from 8 on a pixel is fully covered.
constexpr int unit = 4096;
constexpr int opaque = 8 * unit;
constexpr int alphaStep = 16; // resolution of the table back to coverage

// How much a piece of coverage alpha (0 .. 255) blocks.
const std::array<std::int32_t, 256> &blockedBy()
{
    static const std::array<std::int32_t, 256> table = [] {
        std::array<std::int32_t, 256> t{};
        for (int a = 1; a < 255; ++a)
            t[std::size_t(a)] = std::int32_t(std::lround(-std::log(1.0 - a / 255.0) * unit));
        t[255] = opaque;
        return t;
    }();
    return table;
}

// The coverage (0 .. 255) of a pixel blocked by b.
const std::array<std::uint8_t, opaque / alphaStep> &coverageOf()
{
    static const std::array<std::uint8_t, opaque / alphaStep> table = [] {
        std::array<std::uint8_t, opaque / alphaStep> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = std::uint8_t(std::lround(255.0 * (1.0 - std::exp(-double(i * alphaStep) / unit))));
        return t;
    }();
    return table;
}

// The ink a line puts into the far one of the two pixels it passes between, at offset f (0 .. 1) from the
// near one's centre, as 0 .. 255.
inline int farShare(double f)
{
    return std::clamp(int(f * 256), 0, 255);
}

// floor for values well within int's range.
inline int floorOf(double v)
{
    const int i = int(v);
    return i - (v < i);
}

// v in 1/64 pixel, rounded.
inline int sixtyFourths(double v)
{
    return floorOf(v * 64 + 0.5);
}

// Pieces of a steep line that share one estimate of where it lies within its pixel: at most this far apart.
constexpr double pieceDrift = 1.0 / 8;

} // namespace

bool ThinTrace::canDraw(const QPainter &p)
{
    return ThickTrace::canDraw(p);
}

std::optional<ThinTrace::Target> ThinTrace::targetOf(const QPainter &p)
{
    if (!canDraw(p))
        return std::nullopt;
    const auto *image = static_cast<const QImage *>(p.device());
    const QTransform t = p.deviceTransform();
    Target target;
    target.image = image->size();
    target.offset = QPoint(int(t.dx()), int(t.dy()));
    target.clip = image->rect().translated(-target.offset);
    if (p.hasClipping())
        target.clip &= p.clipBoundingRect().toAlignedRect();
    return target;
}

void ThinTrace::blend(QPainter &p, TraceCoverage &coverage, const QColor &color)
{
    coverage.blend(*static_cast<QImage *>(p.device()), color.rgba());
}

void ThinTrace::draw(QPainter &p, std::span<const QPointF> points, QSize plot, const QColor &color)
{
    reduceToPixelColumns(points, 2, m_reduced);
    drawReduced(p, m_reduced, plot, color);
}

void ThinTrace::drawReduced(QPainter &p, std::span<const QPointF> reduced, QSize plot, const QColor &color)
{
    const std::optional<Target> target = targetOf(p);
    if (!target)
        return;
    m_coverage.clear();
    addCoverage(*target, reduced, plot, m_coverage);
    blend(p, m_coverage, color);
}

void ThinTrace::addCoverage(const Target &target, std::span<const QPointF> reduced, QSize plot,
                            TraceCoverage &out)
{
    // Beyond this margin above and below the plot nothing of the line can show (as TraceDrawing cuts it).
    constexpr double margin = 8;
    if (reduced.size() < 2)
        return;
    m_lo = -margin;
    m_hi = plot.height() + margin;
    if (!begin(target))
        return;
    // Blending may touch the clip's columns, those of the image only.
    out.allowColumns(std::max(m_clip.left() + m_offset.x(), 0),
                     std::min(m_clip.right() + 1 + m_offset.x(), target.image.width()));
    m_out = &out;
    for (std::size_t i = 1; i < reduced.size(); ++i)
        bandLine(reduced[i - 1], reduced[i]);
    finishBefore(m_clip.right() + 1);
    m_out = nullptr;
}

bool ThinTrace::begin(const Target &target)
{
    m_offset = target.offset;
    m_clip = target.clip;
    if (m_clip.isEmpty())
        return false;
    // Rows the cut line can reach (shallow lines share their ink with the row below), and the row after.
    m_firstRow = floorOf(m_lo) - 1;
    m_rows = floorOf(m_hi) + 3 - m_firstRow + 1;
    m_blocked.assign(std::size_t(ring) * std::size_t(m_rows), 0);
    m_top.fill(std::numeric_limits<int>::max());
    m_bottom.fill(std::numeric_limits<int>::min());
    m_done = m_clip.left();
    return true;
}

// The line from a to b cut to the band m_lo <= y <= m_hi as clipToBand cuts it: the part inside is kept,
// whatever runs outside follows the band's edge.
void ThinTrace::bandLine(QPointF a, QPointF b)
{
    if (a.y() >= m_lo && a.y() <= m_hi && b.y() >= m_lo && b.y() <= m_hi) {
        line(a, b);
        return;
    }
    const double dy = b.y() - a.y();
    double t0 = 0;
    double t1 = 1;
    if (dy == 0) {
        if (a.y() < m_lo || a.y() > m_hi)
            t0 = 2; // wholly outside
    } else {
        const double tlo = (m_lo - a.y()) / dy;
        const double thi = (m_hi - a.y()) / dy;
        t0 = std::max(t0, std::min(tlo, thi));
        t1 = std::min(t1, std::max(tlo, thi));
    }
    const QPointF from(a.x(), std::clamp(a.y(), m_lo, m_hi));
    const QPointF to(b.x(), std::clamp(b.y(), m_lo, m_hi));
    if (t0 > t1) {
        line(from, to);
        return;
    }
    const auto along = [&](double t) {
        return QPointF(a.x() + (b.x() - a.x()) * t, std::clamp(a.y() + dy * t, m_lo, m_hi));
    };
    const QPointF enter = t0 > 0 ? along(t0) : from;
    const QPointF leave = t1 < 1 ? along(t1) : to;
    line(from, enter);
    line(enter, leave);
    line(leave, to);
}

void ThinTrace::line(QPointF a, QPointF b)
{
    if (std::abs(b.x() - a.x()) < std::abs(b.y() - a.y()))
        steep(a, b);
    else if (b.x() > a.x())
        shallow(a, b);
}

// A line steeper than 45 degrees: row by row, its ink shared between the two pixels nearest its x at the
// row's centre, weighted by how much of the row it spans. Rows where it lies alike are covered as one run.
void ThinTrace::steep(QPointF a, QPointF b)
{
    const double top = std::min(a.y(), b.y());
    const double bottom = std::max(a.y(), b.y());
    const double slope = (b.x() - a.x()) / (b.y() - a.y()); // x per row downwards
    const int step = b.y() > a.y() ? 1 : -1;
    const double perRow = slope * step; // x gained per row walked from a to b, >= 0
    const int first = floorOf(a.y());
    const int last = floorOf(b.y());
    // The line's offset at the centre of row r, from the centre of the pixel left of it.
    auto offsetAt = [&](int r) { return a.x() + (r + 0.5 - a.y()) * slope - 0.5; };
    // Shares of a row in 1/64 pixel, from the ends rounded to that grid, so the shares of the lines that
    // meet in a row add up exactly.
    const int top64 = sixtyFourths(top);
    const int bottom64 = sixtyFourths(bottom);
    auto partial = [&](int r) {
        const int weight = std::min(bottom64, (r + 1) * 64) - std::max(top64, r * 64);
        if (weight > 0) {
            const double u = offsetAt(r);
            const int column = floorOf(u);
            coverPair(column, r, r + 1, farShare(u - column), weight);
        }
    };
    partial(first);
    if (first == last)
        return;
    // The rows between are covered whole, in runs over which the line stays within one pixel and drifts
    // little across it.
    const double rowsPerX = perRow > 0 ? 1 / perRow : 0;
    const int longest = perRow > 0 ? int(std::clamp(pieceDrift * rowsPerX, 1.0, 1e6)) : 1 << 30;
    int r = first + step;
    double u = offsetAt(r);
    while (r != last) {
        const int column = floorOf(u);
        int n = std::min((last - r) * step, longest);
        if (perRow > 0) // rows until the line reaches the next pixel
            n = std::clamp(int((column + 1 - u) * rowsPerX) + 1, 1, n);
        const int from = step > 0 ? r : r - n + 1;
        coverPair(column, from, from + n, farShare(u + perRow * (n - 1) / 2 - column), 64);
        r += step * n;
        u += perRow * n;
    }
    partial(last);
}

// A line at most 45 degrees steep: column by column, its ink shared between the two pixels nearest its y at
// the column's centre, weighted by how much of the column it spans.
void ThinTrace::shallow(QPointF a, QPointF b)
{
    const double perColumn = (b.y() - a.y()) / (b.x() - a.x());
    const int first = std::max(floorOf(a.x()), m_clip.left() - 1);
    const int last = std::min(floorOf(b.x()), m_clip.right() + 1);
    const int left64 = sixtyFourths(a.x());
    const int right64 = sixtyFourths(b.x());
    for (int c = first; c <= last; ++c) {
        const int weight = std::min(right64, (c + 1) * 64) - std::max(left64, c * 64);
        if (weight <= 0)
            continue;
        const double v = a.y() + (c + 0.5 - a.x()) * perColumn - 0.5;
        const int row = floorOf(v);
        const int below = farShare(v - row);
        finishBefore(c - 1);
        cover(c, row, row + 1, (255 - below) * weight >> 6);
        cover(c, row + 1, row + 2, below * weight >> 6);
    }
}

// Rows [top, bottom) of the pixels column and column + 1, the line's ink shared between them (right: the
// share of the right one, 0 .. 255), weighted by weight / 64.
inline void ThinTrace::coverPair(int column, int top, int bottom, int right, int weight)
{
    finishBefore(column - 1);
    if (column < m_done || column + 1 > m_clip.right() || column + 1 >= m_done + ring) [[unlikely]] {
        cover(column, top, bottom, (255 - right) * weight >> 6);
        cover(column + 1, top, bottom, right * weight >> 6);
        return;
    }
    const auto &blocked = blockedBy();
    add(column, top, bottom, blocked[std::size_t((255 - right) * weight >> 6)]);
    add(column + 1, top, bottom, blocked[std::size_t(right * weight >> 6)]);
}

// Rows [top, bottom) of column let through 1 - alpha / 255 more.
void ThinTrace::cover(int column, int top, int bottom, int alpha)
{
    if (alpha <= 0 || column < m_done || column > m_clip.right())
        return;
    if (column >= m_done + ring) // only a line far from dense gets here
        finishBefore(column - ring + 1);
    add(column, top, bottom, blockedBy()[std::size_t(alpha)]);
}

// Rows [top, bottom) of an open column are blocked more; rows lie within the band the line is cut to.
inline void ThinTrace::add(int column, int top, int bottom, std::int32_t blocked)
{
    const std::size_t slot = std::size_t(column & (ring - 1));
    std::int32_t *rows = m_blocked.data() + slot * std::size_t(m_rows) - m_firstRow;
    rows[top] += blocked;
    rows[bottom] -= blocked;
    m_top[slot] = std::min(m_top[slot], top);
    m_bottom[slot] = std::max(m_bottom[slot], bottom);
}

inline void ThinTrace::finishBefore(int column)
{
    column = std::min(column, m_clip.right() + 1);
    while (m_done < column)
        finish(m_done++);
}

// Records the coverage of the column's pixels (those within the clip) by how much the trace blocks each.
void ThinTrace::finish(int column)
{
    const std::size_t slot = std::size_t(column & (ring - 1));
    const int top = m_top[slot];
    const int bottom = m_bottom[slot];
    if (top >= bottom)
        return;
    m_top[slot] = std::numeric_limits<int>::max();
    m_bottom[slot] = std::numeric_limits<int>::min();
    std::int32_t *rows = m_blocked.data() + slot * std::size_t(m_rows) - m_firstRow;
    const int drawTop = std::clamp(m_clip.top(), top, bottom);
    const int drawBottom = std::clamp(m_clip.bottom() + 1, drawTop, bottom);
    std::int32_t blocked = 0;
    for (int y = top; y < drawTop; ++y) {
        blocked += rows[y];
        rows[y] = 0;
    }
    const auto &coverage = coverageOf();
    if (drawTop < drawBottom)
        m_out->beginColumn(column + m_offset.x(), drawTop + m_offset.y());
    for (int y = drawTop; y < drawBottom; ++y) {
        blocked += rows[y];
        rows[y] = 0;
        const auto i = std::size_t(std::max(blocked, 0)) / alphaStep;
        m_out->push(i < coverage.size() ? coverage[i] : 255);
    }
    for (int y = drawBottom; y <= bottom; ++y)
        rows[y] = 0;
}

} // namespace lumo
