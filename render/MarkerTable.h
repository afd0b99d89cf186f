#pragma once
// Texts and column layout of the chart's marker labels and marker table.
#include <QRect>
#include <QString>

class TLVFile;

namespace lumo {

struct TableColumns {
    QRect name;
    QRect position;
    QRect delta;
    QRect value;
};

// The four columns of the table's header row r0, in units of width / 53 from its left edge; frequency
// sweeps have a narrower position and delta column.
TableColumns markerTableColumns(const QRect &r0, bool frequencyMode);

// Label of marker k on the chart: "M3", "D2", "D2(M1)" or "D4(D2)" when its reference holds.
QString markerLabel(const TLVFile &lv, int k);

// The reference of marker k when it holds (another marker, 1 ... 15, in use), else 0. The marker's own type
// is not looked at.
int heldReference(const TLVFile &lv, int k);

struct MarkerRow {
    QString name;
    QString position;
    QString glyph; // "△" when the delta is not 0
    QString delta;
    QString value;
};

// The cells of marker k's table row.
MarkerRow markerRow(const TLVFile &lv, int k);

} // namespace lumo
