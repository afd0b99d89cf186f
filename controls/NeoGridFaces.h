#pragma once
// The faces the grid paints under a cell's content: push buttons, combo boxes and fixed cells (a flat look
// of our own, the same on every platform).
#include "controls/NeoGridTypes.h"
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

namespace lumo {

struct GridButtonState {
    bool enabled = true;
    bool hot = false;     // the pointer is over it
    bool pressed = false; // held down by the pointer or a down check button
};

// Paints a push-button face filling `rect`.
void drawGridButtonFace(QPainter &painter, const QRect &rect, const GridButtonState &state);

// Width of the drop arrow area at the right of a combo-box face.
constexpr int kGridComboArrowWidth = 16;
// Paints a combo-box face filling `rect`: a field, a frame and the drop arrow. Answers the field's text area.
QRect drawGridComboFace(QPainter &painter, const QRect &rect, const GridButtonState &state);

// Paints the background of a fixed cell in the given style; answers the text colour the style asks for
// (`fontColor` unless the style has its own).
QColor fillGridFixedCell(QPainter &painter, const QRect &rect, TrGridDrawInfoFixedCellStyle style,
                         const QColor &backColor, const QColor &fontColor);

// What a cell shows over its face.
struct GridCellContent {
    QPixmap image; // null for none
    QString text;
    Qt::Alignment alignment = Qt::AlignHCenter;
    Qt::Alignment vAlignment = Qt::AlignVCenter;
    bool multiLine = false;
};

// Paints the image and the text as one block aligned in `area`, clipped to `cell`. An image larger than the
// area is centred on the whole cell instead. `shifted` moves a pressed button's content one pixel right and
// down.
void drawGridCellContent(QPainter &painter, const QRect &cell, const QRect &area,
                         const GridCellContent &content, const QFont &font, const QColor &textColor,
                         bool shifted);

// Paints the cell's border lines, `size` wide, in the gaps around `cell` on the given sides.
void drawGridCellBorders(QPainter &painter, const QRect &cell, Qt::Edges sides, int size,
                         const QColor &color);

} // namespace lumo
