/*
 * Measures and draws strings of symbol characters, with the icon font where it has the glyph and
 * with painted shapes elsewhere. layoutPieces() turns each character into a Piece with its kind
 * and size, extentOf() adds the pieces up, and drawPieces() aligns and paints them from left to
 * right. Measuring and drawing share this layout, so symbolExtent() matches what drawSymbol()
 * paints. The shapes are built on a 24 by 24 grid with y pointing down and scaled when drawn.
 */
#include "platform/SymbolGlyphs.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace lumo {

namespace {

// Keep each reference within 0xE000 to 0xF8FF: drawPieces() dereferences the fallback path
// unchecked, and there is none outside that range.
struct SymbolMapping {
    char32_t reference; // code point of the Windows symbol font
    char32_t icon;      // code point of the icon font
};

// Every symbol the program draws, with the icon font glyph that shows the same idea.
constexpr std::array<SymbolMapping, 16> kSymbols{{
    {0xE003, 0xE835}, // check box, empty
    {0xE0A2, 0xE834}, // check box, checked
    {0xE100, 0xE045}, // previous (peak to the left)
    {0xE101, 0xE044}, // next (peak to the right)
    {0xE115, 0xE8B8}, // settings gear
    {0xE18A, 0xE55F}, // marker pin
    {0xE197, 0xE2C8}, // open folder
    {0xE72A, 0xE5C8}, // forward arrow
    {0xE72B, 0xE5C4}, // back arrow
    {0xE74E, 0xE161}, // save
    {0xE845, 0xE896}, // back to the list
    {0xECCA, 0xE836}, // radio button, off
    {0xECCB, 0xE837}, // radio button, on
    {0xECE7, 0xE41C}, // scale (ruler)
    {0xEDE1, 0xE86B}, // delta triangle
    {0xF617, 0xE56B}, // autoscale (arrows to the corners)
}};

bool isPrivateUse(char32_t c)
{
    return c >= 0xE000 && c <= 0xF8FF;
}

int pixelHeightOf(const QFont &font)
{
    // A font set in points reports -1 here; QFontInfo then gives the size actually used.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return std::max(1, QFontInfo(font).pixelSize());
}

QPainterPath rectPath(qreal x1, qreal y1, qreal x2, qreal y2)
{
    QPainterPath p;
    p.addRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    return p;
}

QPainterPath polygonPath(std::initializer_list<QPointF> pts)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(pts)));
    p.closeSubpath();
    return p;
}

QPainterPath circlePath(qreal cx, qreal cy, qreal r)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

QPainterPath mirrored(const QPainterPath &p)
{
    // Reflects about the middle of the grid, x becoming 24 - x: an edge at 6 moves to 18.
    return QTransform(-1, 0, 0, 1, 24, 0).map(p);
}

QPainterPath gearPath()
{
    QPolygonF star;
    constexpr int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // The 32 points lie 11.25 degrees apart. The shift by half a step puts the first two at
        // -5.625 and 5.625 degrees, so a tooth is centred on angle 0.
        const qreal angle = (i - 0.5) * 3.14159265358979 * 2 / (teeth * 4);
        // Four points make a tooth and its gap: i % 4 of 0 and 1 lie on the outer radius, 2 and 3
        // on the inner one.
        const qreal r = (i % 4 < 2) ? 10.0 : 7.5;
        star << QPointF(12 + r * std::cos(angle), 12 + r * std::sin(angle));
    }
    QPainterPath p;
    p.addPolygon(star);
    p.closeSubpath();
    return p.subtracted(circlePath(12, 12, 3.5));
}

QPainterPath cornerPath()
{
    // An L in the top left corner; the other three are its reflections.
    QPainterPath corner = rectPath(3, 3, 10, 5).united(rectPath(3, 3, 5, 10));
    QPainterPath all = corner;
    all = all.united(mirrored(corner));
    const QTransform flip(1, 0, 0, -1, 0, 24);
    all = all.united(flip.map(corner)).united(flip.map(mirrored(corner)));
    return all.united(rectPath(9, 9, 15, 15));
}

// Takes reference codes, not icon font codes. A new row in kSymbols needs a case here too, or it
// is painted as the hollow square of the default branch.
QPainterPath fallbackFor(char32_t reference)
{
    switch (reference) {
    case 0xE003:
        return rectPath(3, 3, 21, 21).subtracted(rectPath(5, 5, 19, 19));
    case 0xE0A2:
        return rectPath(3, 3, 21, 21)
            .subtracted(polygonPath({{6, 12}, {8, 10}, {10.5, 12.5}, {16, 7}, {18, 9}, {10.5, 16.5}}));
    case 0xE100:
        return rectPath(6, 6, 8, 18).united(polygonPath({{18, 6}, {18, 18}, {8.5, 12}}));
    case 0xE101:
        return mirrored(rectPath(6, 6, 8, 18).united(polygonPath({{18, 6}, {18, 18}, {8.5, 12}})));
    case 0xE115:
        return gearPath();
    case 0xE18A:
        return circlePath(12, 9, 6)
            .united(polygonPath({{6.6, 11.5}, {17.4, 11.5}, {12, 21.5}}))
            .subtracted(circlePath(12, 9, 2.5));
    case 0xE197:
        return polygonPath({{2, 5}, {9, 5}, {11, 7}, {21, 7}, {21, 9}, {6, 9}, {3, 19}, {2, 19}})
            .united(polygonPath({{6.5, 10}, {23, 10}, {20, 19}, {3.5, 19}}));
    case 0xE72A:
        return rectPath(4, 11, 16, 13).united(polygonPath({{13, 5}, {20, 12}, {13, 19}}));
    case 0xE72B:
        return mirrored(rectPath(4, 11, 16, 13).united(polygonPath({{13, 5}, {20, 12}, {13, 19}})));
    case 0xE74E:
        return rectPath(3, 3, 21, 21).subtracted(rectPath(7, 4, 15, 9)).subtracted(circlePath(12, 15, 3));
    case 0xE845:
        return rectPath(4, 6, 20, 8).united(rectPath(4, 11, 20, 13)).united(rectPath(4, 16, 20, 18));
    case 0xECCA:
        return circlePath(12, 12, 9).subtracted(circlePath(12, 12, 7));
    case 0xECCB:
        return circlePath(12, 12, 9).subtracted(circlePath(12, 12, 7)).united(circlePath(12, 12, 4));
    case 0xECE7: {
        QPainterPath ruler = rectPath(2, 8, 22, 16);
        // Cuts notches at x = 5, 9, 13 and 17. x % 8 is 5, 1, 5, 1, so long notches down to 13
        // alternate with short ones down to 11.
        for (int x = 5; x <= 18; x += 4)
            ruler = ruler.subtracted(rectPath(x, 8, x + 1, x % 8 == 5 ? 13 : 11));
        return ruler;
    }
    case 0xEDE1:
        return polygonPath({{12, 3}, {22, 20}, {2, 20}})
            .subtracted(polygonPath({{12, 8}, {18, 17.5}, {6, 17.5}}));
    case 0xF617:
        return cornerPath();
    default:
        return rectPath(4, 4, 20, 20).subtracted(rectPath(6, 6, 18, 18));
    }
}

enum class PieceKind { Icon, Path, Text };

// The kind decides which code space the code belongs to, so the two must be set together.
struct Piece {
    PieceKind kind;
    char32_t code; // icon code point, reference code point (path) or the character itself (text)
    int width;
    int height;
};

QFont iconFontLike(const QFont &font)
{
    return symbolFont(pixelHeightOf(font));
}

std::vector<Piece> layoutPieces(const QString &reference, const QFont &font, bool useIconFont)
{
    const int px = pixelHeightOf(font);
    const QFontMetrics textMetrics(font);
    const QFont icons = iconFontLike(font);
    const QFontMetrics iconMetrics(icons);
    std::vector<Piece> pieces;
    for (const char32_t c : reference.toUcs4()) {
        const auto icon = symbolCodePoint(c);
        // The glyph is checked one by one, since an installed font may lack some of them; those
        // fall through to the painted path.
        if (icon && useIconFont && iconMetrics.inFontUcs4(*icon)) {
            const QString s = QString::fromUcs4(&*icon, 1);
            pieces.push_back(
                {PieceKind::Icon, *icon, iconMetrics.horizontalAdvance(s), iconMetrics.height()});
        } else if (icon || isPrivateUse(c)) {
            // Keeps the reference code, which fallbackFor() switches on. Unmapped private-use
            // characters come here as well, as text fonts seldom have a glyph for them. The shape
            // takes a square of the font's pixel height.
            pieces.push_back({PieceKind::Path, c, px, px});
        } else {
            const QString s = QString::fromUcs4(&c, 1);
            pieces.push_back({PieceKind::Text, c, textMetrics.horizontalAdvance(s), textMetrics.height()});
        }
    }
    return pieces;
}

QSize extentOf(const std::vector<Piece> &pieces)
{
    int w = 0;
    int h = 0;
    for (const Piece &piece : pieces) {
        // Pieces stand side by side, so widths add up and the tallest sets the height; an empty
        // string gives 0 by 0.
        w += piece.width;
        h = std::max(h, piece.height);
    }
    return {w, h};
}

// Serves both axes, with low meaning left or top. With 30 of space and 20 used, high gives 10 and
// no flag gives 5; low wins if both flags are set.
int alignedOffset(int space, int used, Qt::Alignment align, Qt::Alignment low, Qt::Alignment high)
{
    if (align & low)
        return 0;
    if (align & high)
        return space - used;
    return (space - used) / 2; // truncates toward zero, also when the symbol is larger than the box
}

void drawPieces(QPainter &p, const QRect &box, const std::vector<Piece> &pieces, const QColor &color,
                const QFont &font, Qt::Alignment align)
{
    const QSize extent = extentOf(pieces);
    int x = box.left() + alignedOffset(box.width(), extent.width(), align, Qt::AlignLeft, Qt::AlignRight);
    const int y =
        box.top() + alignedOffset(box.height(), extent.height(), align, Qt::AlignTop, Qt::AlignBottom);
    const QFont icons = iconFontLike(font);

    p.save();
    // Narrows the caller's clip instead of replacing it; a symbol larger than the box is cut at
    // its edges.
    p.setClipRect(box, Qt::IntersectClip);
    p.setPen(color);
    for (const Piece &piece : pieces) {
        // Centres lower pieces in the row: a 16 pixel shape beside text 20 high starts 2 pixels
        // further down.
        const int top = y + (extent.height() - piece.height) / 2;
        if (piece.kind == PieceKind::Path) {
            const auto unit = symbolFallbackPath(piece.code);
            // Scales the 24-unit grid to the piece, so a 16 pixel piece uses a factor of 2/3.
            const qreal k = piece.width / 24.0;
            p.setRenderHint(QPainter::Antialiasing, true);
            p.fillPath(QTransform(k, 0, 0, k, x, top).map(*unit), color);
        } else {
            const QFont &f = piece.kind == PieceKind::Icon ? icons : font;
            p.setFont(f);
            // drawText() at a point expects the baseline, so the ascent is added to the top edge.
            p.drawText(QPoint(x, top + QFontMetrics(f).ascent()), QString::fromUcs4(&piece.code, 1));
        }
        x += piece.width;
    }
    p.restore();
}

} // namespace

bool symbolFontAvailable()
{
    // Looked up once, on the first call. The icon font must be registered before that, or the
    // painted shapes are used for the rest of the run.
    static const bool available = QFontDatabase::families().contains(QLatin1String(symbolFamily));
    return available;
}

QFont symbolFont(int pixelHeight)
{
    QFont f{QString::fromLatin1(symbolFamily)};
    f.setPixelSize(std::max(1, pixelHeight));
    // Keeps Qt from taking missing glyphs from another font, where the same private-use code may
    // show something else.
    f.setStyleStrategy(QFont::NoFontMerging);
    f.setKerning(false);
    return f;
}

std::optional<char32_t> symbolCodePoint(char32_t reference)
{
    for (const SymbolMapping &m : kSymbols) {
        if (m.reference == reference)
            return m.icon;
    }
    return std::nullopt;
}

QString symbolText(const QString &reference)
{
    QList<uint> codes = reference.toUcs4();
    for (uint &c : codes) {
        if (const auto icon = symbolCodePoint(c))
            c = *icon;
    }
    // Both types are 32-bit code units, so the list is read in place. Characters without a mapping
    // are left as they were.
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codes.constData()), codes.size());
}

QSize symbolExtent(const QString &reference, const QFont &font)
{
    return extentOf(layoutPieces(reference, font, symbolFontAvailable()));
}

void drawSymbol(QPainter &p, const QRect &box, const QString &reference, const QColor &color,
                const QFont &font, Qt::Alignment align)
{
    drawPieces(p, box, layoutPieces(reference, font, symbolFontAvailable()), color, font, align);
}

std::optional<QPainterPath> symbolFallbackPath(char32_t reference)
{
    // Private-use codes without a drawing of their own still get a path, the hollow square; only
    // other characters return nothing.
    if (!isPrivateUse(reference))
        return std::nullopt;
    return fallbackFor(reference);
}

void drawSymbolFallback(QPainter &p, const QRect &box, const QString &reference, const QColor &color,
                        const QFont &font, Qt::Alignment align)
{
    // Passing false paints the shapes even when the icon font is present. symbolExtent() may then
    // report a different size, as it measures the font's glyphs.
    drawPieces(p, box, layoutPieces(reference, font, false), color, font, align);
}

} // namespace lumo
