#pragma once
// Text drawing of the chart renderer: font sizes that follow the effective scale, text placed at a point or
// in a box, clipped to a rectangle, and the locale-aware number formats of the chart.
#include <QRect>
#include <QString>
#include <Qt>

class QPainter;

namespace lumo {

// Sets the painter font's size to round(size * s) points (at least 1); the face stays as the caller set it.
void setFontSize(QPainter &p, int size, double s);

// Text with its top-left corner at (x, y), on one line, cut off at the edges of clip.
void drawTextAt(QPainter &p, int x, int y, const QString &text, const QRect &clip);

// Text on one line at the top of box, aligned left or right (horizontal part of align), clipped to box.
void drawTextInBox(QPainter &p, const QRect &box, Qt::Alignment align, const QString &text);

// As drawTextInBox, shortened with a trailing ellipsis when it does not fit the box's width.
void drawTextElided(QPainter &p, const QRect &box, Qt::Alignment align, const QString &text);

// One marker table cell. Without glyph the text is centred horizontally at the box's top, with an ellipsis
// when too long. With a glyph, glyph (in the symbol face) and text are centred together as a pair, each
// centred vertically in the box.
void drawTableCell(QPainter &p, const QRect &box, const QString &text, const QString &glyph);

// text without leading and trailing characters up to U+0020.
QString trimBlanks(const QString &text);

} // namespace lumo
