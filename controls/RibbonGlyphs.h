#pragma once
// Small glyphs of the ribbon drawn with QPainter: the 13 x 13 check box and radio button of the check styles,
// the drop-down mark, and the tab row's chevron and window buttons (also those of the chart windows' caption
// bar) on a 16-unit grid.
#include <QColor>
#include <QPoint>
#include <QRect>

class QPainter;

namespace lumo {

enum class GlyphState { Normal, Hot, Disabled };

// A 13 x 13 check box with its top-left corner at topLeft.
void drawCheckGlyph(QPainter &p, QPoint topLeft, bool checked, GlyphState state);
// A 13 x 13 radio button with its top-left corner at topLeft.
void drawRadioGlyph(QPainter &p, QPoint topLeft, bool checked, GlyphState state);
// The downward triangle of four rows (7, 5, 3 and 1 pixels) whose 16 x 16 cell starts at origin.
void drawDropMark(QPainter &p, QPoint origin, const QColor &color);

enum class TabButtonGlyph { CollapseUp, CollapseDown, Close, Restore, Minimize, Maximize };
// A window or collapse button glyph centred in r, on a 16-unit grid scaled by scale.
void drawTabButtonGlyph(QPainter &p, const QRect &r, TabButtonGlyph glyph, const QColor &color, double scale);
// The triangle of a page scroll button: four pixels wide and seven high, pointing left or right, centred in
// r.
void drawScrollTriangle(QPainter &p, const QRect &r, bool pointsRight, const QColor &color);

} // namespace lumo
