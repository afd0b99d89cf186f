#pragma once
// The faces the grid paints under a cell's content: push buttons, combo boxes and fixed cells (a flat look
// of our own, the same on every platform).
#include "controls/NeoGridTypes.h"
#include <QColor>
#include <QRect>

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

} // namespace lumo
