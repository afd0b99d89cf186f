/*
 * Finds the font size and column widths at which the marker table shows its readings uncut.
 * fitMarkerTable does the search without a painter: it asks a measuring function for the text
 * widths at one size after another, and measureTableTexts can serve as that function. Widths
 * travel as four integers in the order name, position, delta, value, and the helpers here rely on
 * that order. The columns found belong to the header row; withRows carries them over to a row at
 * another height.
 */
#include "render/MarkerTableFit.h"

#include "platform/SymbolGlyphs.h"
#include "render/ChartLayout.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace lumo {

namespace {

// Blank space kept inside a column on either side of its text.
constexpr int cellPadding = 2;

ColumnWidths widthsOf(const TableColumns &c)
{
    return {c.name.width(), c.position.width(), c.delta.width(), c.value.width()};
}

bool holds(const ColumnWidths &columns, const ColumnWidths &need)
{
    // Column by column, because spare room in one column does not help a neighbour that is too
    // narrow.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] < need[i])
            return false;
    }
    return true;
}

ColumnWidths padded(const ColumnWidths &w)
{
    ColumnWidths out{};
    for (std::size_t i = 0; i < w.size(); ++i)
        out[i] = w[i] + 2 * cellPadding;
    return out;
}

ColumnWidths widest(const ColumnWidths &a, const ColumnWidths &b)
{
    ColumnWidths out{};
    for (std::size_t i = 0; i < a.size(); ++i)
        out[i] = std::max(a[i], b[i]);
    return out;
}

int total(const ColumnWidths &w)
{
    return std::accumulate(w.begin(), w.end(), 0);
}

// Columns of the given widths from r0's left edge; the last one ends at r0's right edge.
TableColumns columnsOf(const QRect &r0, const ColumnWidths &w)
{
    const int t = r0.y();
    const int b = rectBottom(r0);
    const int e0 = r0.x();
    const int e1 = e0 + w[0];
    const int e2 = e1 + w[1];
    const int e3 = e2 + w[2];
    // The max keeps the last column from getting a negative width when the first three already
    // reach past r0's right edge.
    return {rectLTRB(e0, t, e1, b), rectLTRB(e1, t, e2, b), rectLTRB(e2, t, e3, b),
            rectLTRB(e3, t, std::max(e3, rectRight(r0)), b)};
}

// need widened so that the columns fill width, the extra shared as the fixed layout shares the table.
ColumnWidths spread(const ColumnWidths &need, const ColumnWidths &fixed, int width)
{
    ColumnWidths out = need;
    const int extra = width - total(need);
    // At least 1, so that a fixed layout of zero width does not lead to a division by zero.
    const int weight = std::max(1, total(fixed));
    int given = 0;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        // Shares are cut to whole pixels and the last column takes the rest: 40 extra pixels over
        // fixed widths 90, 170, 190 and 90 give 6, 12, 14 and then 8.
        const int share = extra * fixed[i] / weight;
        out[i] += share;
        given += share;
    }
    out.back() += extra - given;
    return out;
}

} // namespace

int markerTableMinPoints(int nominal)
{
    // 12 points may shrink to 7; 7 points stop at 5, not 4; 4 points stay 4. The result is never
    // above nominal, so fitMarkerTable measures at least one size.
    return std::min(nominal, std::max(5, roundEven(nominal * 0.6)));
}

MarkerTableFit fitMarkerTable(const QRect &r0, bool frequencyMode, int nominal, const TableMeasure &measure)
{
    const TableColumns fixed = markerTableColumns(r0, frequencyMode);
    const ColumnWidths fixedWidths = widthsOf(fixed);
    const int width = r0.width();
    const int floor = markerTableMinPoints(nominal);
    for (int points = nominal; points >= floor; --points) {
        const TableTexts texts = measure(points);
        const ColumnWidths readings = padded(texts.readings);
        // Headers are not checked here, so a header wider than its column is shortened when drawn.
        if (holds(fixedWidths, readings))
            return {points, fixed};
        const ColumnWidths withHeaders = widest(readings, padded(texts.headers));
        if (total(withHeaders) <= width)
            return {points, columnsOf(r0, spread(withHeaders, fixedWidths, width))};
        if (total(readings) <= width)
            return {points, columnsOf(r0, spread(readings, fixedWidths, width))};
    }
    // Too narrow even at the floor: the numbers first, the name gets what is left.
    ColumnWidths w = padded(measure(floor).readings);
    w[0] = std::max(0, width - (w[1] + w[2] + w[3]));
    return {floor, columnsOf(r0, w)};
}

TableTexts measureTableTexts(const QPainter &canvas, int points, std::span<const MarkerRow> rows,
                             const std::array<QString, 4> &headers)
{
    QFont font = canvas.font();
    font.setPointSize(points);
    // Measured on a copy of the font for the canvas's own device, which leaves the painter's font
    // alone and gives widths in that device's pixels.
    const QFontMetrics fm(font, canvas.device());
    TableTexts texts;
    for (const MarkerRow &row : rows) {
        int delta = fm.horizontalAdvance(row.delta);
        // Glyph and text stand side by side in drawTableCell, so their widths add up.
        if (!row.glyph.isEmpty())
            delta += symbolExtent(row.glyph, font).width();
        const ColumnWidths w{fm.horizontalAdvance(row.name), fm.horizontalAdvance(row.position), delta,
                             fm.horizontalAdvance(row.value)};
        texts.readings = widest(texts.readings, w);
    }
    for (std::size_t i = 0; i < headers.size(); ++i)
        texts.headers[i] = fm.horizontalAdvance(headers[i]);
    return texts;
}

TableColumns withRows(const TableColumns &c, const QRect &row)
{
    auto take = [&](const QRect &col) { return rectLTRB(col.x(), row.y(), rectRight(col), rectBottom(row)); };
    return {take(c.name), take(c.position), take(c.delta), take(c.value)};
}

} // namespace lumo
