#pragma once
// The marker table's columns from the widths of what they show: readings (names, positions, deltas, values)
// are never cut while they can fit; headers give way first, then the table's font shrinks, down to a floor.
#include "render/MarkerTable.h"

#include <array>
#include <functional>
#include <span>

class QPainter;

namespace lumo {

// Widths in pixels of the four columns' contents: name, position, delta (glyph included), value.
using ColumnWidths = std::array<int, 4>;

struct TableTexts {
    ColumnWidths readings{}; // the widest reading of each column, over the rows in use
    ColumnWidths headers{};  // each column's header
};

// What the table's texts measure at a font size in points.
using TableMeasure = std::function<TableTexts(int points)>;

struct MarkerTableFit {
    int points = 0;
    TableColumns columns;
};

// The smallest size the table's font shrinks to for a theme size of nominal points.
int markerTableMinPoints(int nominal);

// The font size and columns of header row r0. At each size from nominal down to the floor, the first of:
// the fixed column layout (units of width / 53) when every reading fits it; columns as wide as the readings
// and the headers; columns as wide as the readings. The space left over is shared in the proportions of the
// fixed layout. When nothing fits even at the floor, the value, position and delta columns keep their
// readings' widths and the name column takes what remains.
MarkerTableFit fitMarkerTable(const QRect &r0, bool frequencyMode, int nominal, const TableMeasure &measure);

// What rows and headers measure on canvas with its font at points (the delta's glyph in the symbol face).
TableTexts measureTableTexts(const QPainter &canvas, int points, std::span<const MarkerRow> rows,
                             const std::array<QString, 4> &headers);

// columns with the top and bottom of row.
TableColumns withRows(const TableColumns &columns, const QRect &row);

} // namespace lumo
