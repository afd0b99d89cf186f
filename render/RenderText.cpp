/*
 * Places single lines of text for the chart and cuts or shortens them at a rectangle's edges. The
 * drawing functions use whatever font and pen the painter holds, so setFontSize and the pen have
 * to be set before they are called. Empty text or a rectangle without area draws nothing.
 * drawTableCell builds on the others: plain text goes through drawTextElided, and text with a
 * glyph is placed by hand and finished by drawTextAt.
 */
#include "render/RenderText.h"

#include "platform/SymbolGlyphs.h"
#include "render/ChartLayout.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace lumo {

void setFontSize(QPainter &p, int size, double s)
{
    QFont f = p.font();
    const int points = std::max(1, roundEven(size * s));
    // A font sized in pixels reports -1 points, so it is switched to a point size here as well.
    if (f.pointSize() != points) {
        f.setPointSize(points);
        p.setFont(f);
    }
}

void drawTextAt(QPainter &p, int x, int y, const QString &text, const QRect &clip)
{
    if (text.isEmpty() || !rectHasArea(clip))
        return;
    // A start inside clip needs no painter clip: a box from (x, y) to clip's far edges cuts the
    // text by itself. A start left of or above clip would shift the text if the box were cut
    // there, so the painter's clip does the work below.
    if (x >= clip.x() && y >= clip.y()) {
        const QRect box = rectLTRB(x, y, rectRight(clip), rectBottom(clip));
        if (rectHasArea(box))
            p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        return;
    }
    p.save();
    p.setClipRect(clip, Qt::IntersectClip);
    const QFontMetrics fm = p.fontMetrics();
    p.drawText(QRect(x, y, fm.horizontalAdvance(text) + fm.height(), fm.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
    p.restore();
}

void drawTextInBox(QPainter &p, const QRect &box, Qt::Alignment align, const QString &text)
{
    if (text.isEmpty() || !rectHasArea(box))
        return;
    // The vertical part of align is dropped; the text stays at the top whatever the caller passes.
    p.drawText(box, int(align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine, text);
}

void drawTextElided(QPainter &p, const QRect &box, Qt::Alignment align, const QString &text)
{
    if (text.isEmpty() || !rectHasArea(box))
        return;
    const QString shown = p.fontMetrics().elidedText(text, Qt::ElideRight, box.width());
    drawTextInBox(p, box, align, shown);
}

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    // Stopping at first makes a text of nothing but blanks come out empty.
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

} // namespace lumo

namespace lumo {

void drawTableCell(QPainter &p, const QRect &box, const QString &text, const QString &glyph)
{
    if (!rectHasArea(box))
        return;
    if (glyph.isEmpty()) {
        drawTextElided(p, box, Qt::AlignHCenter, text);
        return;
    }
    const QFontMetrics fm = p.fontMetrics();
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    const QSize g = symbolExtent(glyph, p.font());
    // In a box 100 wide, a glyph of 12 and a text of 48 start at 20 and 32. A pair wider than the
    // box starts left of it and is cut at both edges.
    const int x = box.x() + (box.width() - (tw + g.width())) / 2;
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    drawSymbol(p, QRect(x, box.y() + (box.height() - g.height()) / 2, g.width(), g.height()), glyph,
               p.pen().color(), p.font(), Qt::AlignLeft | Qt::AlignTop);
    p.restore();
    const int gw = g.width();
    drawTextAt(p, x + gw, box.y() + (box.height() - th) / 2, text, box);
}

} // namespace lumo
