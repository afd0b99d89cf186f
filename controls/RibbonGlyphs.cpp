/*
 * Paints small control marks straight from coordinates, without images: check boxes, radio
 * buttons, a drop-down arrow, tab button symbols and scroll triangles. The check and radio glyphs
 * take their colours from two shared helpers, so a state looks the same in both. Functions that
 * change the painter's settings save and restore them; the others only fill rectangles. No state
 * is kept between calls.
 */
#include "controls/RibbonGlyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace lumo {

namespace {
// Hot shows in the border alone; markColor treats it like Normal.
QColor borderColor(GlyphState s)
{
    switch (s) {
    case GlyphState::Hot:
        return QColor(0, 120, 215);
    case GlyphState::Disabled:
        return QColor(188, 188, 188);
    case GlyphState::Normal:
        break;
    }
    return QColor(51, 51, 51);
}

QColor markColor(GlyphState s)
{
    return s == GlyphState::Disabled ? QColor(160, 160, 160) : QColor(33, 33, 33);
}
} // namespace

void drawCheckGlyph(QPainter &p, QPoint topLeft, bool checked, GlyphState state)
{
    p.save();
    // Antialiasing is off for the square so that its one-pixel border stays crisp, and comes back
    // on for the slanted tick.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect box(topLeft, QSize(13, 13));
    p.fillRect(box, state == GlyphState::Disabled ? QColor(240, 240, 240) : QColor(Qt::white));
    p.setPen(borderColor(state));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    if (checked) {
        p.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(markColor(state), 1.6);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        const QPointF o = box.topLeft();
        const QPointF pts[] = {o + QPointF(3, 6.5), o + QPointF(5.5, 9), o + QPointF(10, 3.5)};
        p.drawPolyline(pts, 3);
    }
    p.restore();
}

void drawRadioGlyph(QPainter &p, QPoint topLeft, bool checked, GlyphState state)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The half-pixel shift centres the pen on pixels: a circle 12 wide plus half a pen on either
    // side fills exactly 13 x 13, the size of the check box.
    const QRectF box(QPointF(topLeft) + QPointF(0.5, 0.5), QSizeF(12, 12));
    p.setPen(QPen(borderColor(state), 1.0));
    p.setBrush(state == GlyphState::Disabled ? QColor(240, 240, 240) : QColor(Qt::white));
    p.drawEllipse(box);
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(markColor(state));
        p.drawEllipse(box.center(), 3.0, 3.0);
    }
    p.restore();
}

void drawDropMark(QPainter &p, QPoint origin, const QColor &color)
{
    const int x0 = origin.x(), y0 = origin.y();
    // Rows of 7, 5, 3 and 1 pixels, each inset by one more, keep the point centred on column 6
    // from the origin.
    p.fillRect(x0 + 3, y0 + 4, 7, 1, color);
    p.fillRect(x0 + 4, y0 + 5, 5, 1, color);
    p.fillRect(x0 + 5, y0 + 6, 3, 1, color);
    p.fillRect(x0 + 6, y0 + 7, 1, 1, color);
}

void drawTabButtonGlyph(QPainter &p, const QRect &r, TabButtonGlyph glyph, const QColor &color, double scale)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The symbols are designed on a 16 x 16 grid that is scaled and centred in r. At scale 1.5 in
    // a square of 30 the grid is 24 wide and starts 3 pixels in, so at(8, 8) lands on the centre,
    // 15. The pen grows with the scale but never gets thinner than 1.
    const double size = 16 * scale;
    const QPointF o(r.left() + (r.width() - size) / 2.0, r.top() + (r.height() - size) / 2.0);
    auto at = [&](double x, double y) { return o + QPointF(x * scale, y * scale); };
    QPen pen(color, std::max(1.0, scale));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case TabButtonGlyph::CollapseUp: {
        const QPointF pts[] = {at(4, 10), at(8, 6), at(12, 10)};
        p.drawPolyline(pts, 3);
        break;
    }
    case TabButtonGlyph::CollapseDown: {
        const QPointF pts[] = {at(4, 6), at(8, 10), at(12, 6)};
        p.drawPolyline(pts, 3);
        break;
    }
    case TabButtonGlyph::Close:
        p.drawLine(at(4, 4), at(12, 12));
        p.drawLine(at(12, 4), at(4, 12));
        break;
    case TabButtonGlyph::Restore:
        p.drawRect(QRectF(at(3.5, 5.5), at(10.5, 12.5)));
        // The line traces only those edges of the rear window that the front one does not cover.
        p.drawPolyline(
            QPolygonF({at(5.5, 5.5), at(5.5, 3.5), at(12.5, 3.5), at(12.5, 10.5), at(10.5, 10.5)}));
        break;
    case TabButtonGlyph::Minimize:
        p.drawLine(at(4, 8.5), at(12, 8.5));
        break;
    case TabButtonGlyph::Maximize:
        p.drawRect(QRectF(at(3.5, 3.5), at(12.5, 12.5)));
        break;
    }
    p.restore();
}

void drawScrollTriangle(QPainter &p, const QRect &r, bool pointsRight, const QColor &color)
{
    // columns of 7, 5, 3 and 1 pixels
    const int x0 = r.left() + (r.width() - 4) / 2;
    // In a square of 16 at 0 the mark covers columns 6 to 9 and rows 4 to 10. Each column starts
    // one row lower and is two shorter, so the tip sits on row 7, in column 9 pointing right or
    // column 6 pointing left.
    const int yc = r.top() + (r.height() - 7) / 2;
    for (int i = 0; i < 4; ++i) {
        const int h = 7 - 2 * i;
        const int x = pointsRight ? x0 + i : x0 + 3 - i;
        p.fillRect(x, yc + i, 1, h, color);
    }
}

} // namespace lumo
