#pragma once
// The symbol layer: the program names its symbol glyphs by the private-use code points of the Windows symbol
// font ("Segoe MDL2 Assets"). Here each code point the program uses is mapped to a glyph of the open
// "Material Icons" font, or, when that font is missing, to a drawn path. A symbol never shows as an empty
// box.
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;

namespace lumo {

// Family of the icon font that carries the symbol glyphs.
inline constexpr const char *symbolFamily = "Material Icons";

// True when the icon font is installed and can draw the mapped glyphs.
bool symbolFontAvailable();

// The font to draw symbol glyphs with, `pixelHeight` pixels high.
QFont symbolFont(int pixelHeight);

// The reference text (code points of the Windows symbol font) turned into text drawable in symbolFont():
// every known symbol code point is replaced by its icon-font code point; other characters pass unchanged.
QString symbolText(const QString &reference);

// The icon-font code point for one reference code point, or nothing when the symbol is unknown.
std::optional<char32_t> symbolCodePoint(char32_t reference);

// Width and height of the symbol text in the pixel size of `font` (the caller's symbol font, whatever its
// face).
QSize symbolExtent(const QString &reference, const QFont &font);

// Draws the symbol text into `box` (aligned as asked; centring halves the free space with truncation toward
// zero), clipped to the box, in `color`. Known symbols use the icon font at the pixel size of `font`; when it
// is missing they are drawn as paths. Ordinary characters are drawn in `font`.
void drawSymbol(QPainter &p, const QRect &box, const QString &reference, const QColor &color,
                const QFont &font, Qt::Alignment align = Qt::AlignCenter);

// The drawn stand-in of one symbol in a 24 x 24 unit square (filled with the odd-even rule), or nothing for a
// code point that is not a private-use symbol. Unknown private-use code points get a generic outlined square.
std::optional<QPainterPath> symbolFallbackPath(char32_t reference);

// Draws the symbol text with the drawn stand-ins only (what drawSymbol does when the icon font is missing).
void drawSymbolFallback(QPainter &p, const QRect &box, const QString &reference, const QColor &color,
                        const QFont &font, Qt::Alignment align = Qt::AlignCenter);

} // namespace lumo
