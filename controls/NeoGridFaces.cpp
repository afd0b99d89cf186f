/*
 * Paints a grid cell in separate layers: a face or background, the image and text over it, and the
 * border lines around it. The combo face returns a text area and the fixed cell fill a text
 * colour, which suit the area and textColor parameters of drawGridCellContent. Nothing is kept
 * between calls, and pen, brush, font and clip changes are undone before returning.
 */
#include "controls/NeoGridFaces.h"
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

namespace lumo {

namespace {

struct FaceColors {
    QColor top, bottom, frame;
};

FaceColors buttonColors(const GridButtonState &s)
{
    // The order sets the priority: disabled beats pressed, and pressed beats hot, since a held
    // button usually has the pointer over it as well.
    if (!s.enabled)
        return {QColor(0xF4, 0xF4, 0xF4), QColor(0xF4, 0xF4, 0xF4), QColor(0xBF, 0xBF, 0xBF)};
    if (s.pressed)
        return {QColor(0xC4, 0xDE, 0xF5), QColor(0xCC, 0xE4, 0xF7), QColor(0x00, 0x54, 0x99)};
    if (s.hot)
        return {QColor(0xEC, 0xF5, 0xFD), QColor(0xDD, 0xEC, 0xFA), QColor(0x00, 0x78, 0xD7)};
    return {QColor(0xF6, 0xF6, 0xF6), QColor(0xE3, 0xE3, 0xE3), QColor(0xAD, 0xAD, 0xAD)};
}

} // namespace

void drawGridButtonFace(QPainter &painter, const QRect &rect, const GridButtonState &state)
{
    // The face is inset by one pixel on each side, so anything under three pixels would leave
    // nothing to paint.
    if (rect.width() < 3 || rect.height() < 3)
        return;
    const FaceColors c = buttonColors(state);
    const QRect face = rect.adjusted(1, 1, -1, -1);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, c.top);
    gradient.setColorAt(1, c.bottom);
    painter.fillRect(face, gradient);
    painter.save();
    painter.setPen(c.frame);
    painter.setBrush(Qt::NoBrush);
    // A one pixel pen draws a rectangle one pixel wider and higher than its size, so it is reduced
    // to keep the frame on the face's outermost pixels.
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    // Enabled is checked again because a disabled button keeps its flat colours even when its
    // pressed flag is set.
    if (state.pressed && state.enabled) {
        // a shadow along the inner top and left edges makes the face look sunken
        painter.setPen(c.top.darker(115));
        painter.drawLine(face.left() + 1, face.top() + 1, face.right() - 1, face.top() + 1);
        painter.drawLine(face.left() + 1, face.top() + 1, face.left() + 1, face.bottom() - 1);
    }
    painter.restore();
}

QRect drawGridComboFace(QPainter &painter, const QRect &rect, const GridButtonState &state)
{
    if (rect.width() < 3 || rect.height() < 3)
        return rect;
    const QRect face = rect.adjusted(1, 1, -1, -1);
    painter.fillRect(face, state.enabled ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0));
    painter.save();
    QColor frame = QColor(0xAD, 0xAD, 0xAD);
    if (!state.enabled)
        frame = QColor(0xCC, 0xCC, 0xCC);
    else if (state.hot || state.pressed)
        frame = QColor(0x00, 0x78, 0xD7);
    painter.setPen(frame);
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    // the drop arrow: a small downward chevron centred in the arrow area
    const int arrowWidth = std::min(kGridComboArrowWidth, face.width());
    // For a rect 100 wide at 0, the face covers 1 to 98, the arrow area 83 to 98, and the returned
    // text area 2 to 82.
    const QRect arrow(face.right() + 1 - arrowWidth, face.top(), arrowWidth, face.height());
    const QPoint c = arrow.center();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(state.enabled ? QColor(0x40, 0x40, 0x40) : QColor(0xA0, 0xA0, 0xA0), 1.2));
    painter.drawPolyline(
        QPolygon({QPoint(c.x() - 4, c.y() - 2), QPoint(c.x(), c.y() + 2), QPoint(c.x() + 4, c.y() - 2)}));
    painter.restore();
    return QRect(face.left() + 1, face.top(), face.width() - arrowWidth - 1, face.height());
}

QColor fillGridFixedCell(QPainter &painter, const QRect &rect, TrGridDrawInfoFixedCellStyle style,
                         const QColor &backColor, const QColor &fontColor)
{
    switch (style) {
    case gdifcsGradient:
    case gdifcsGradientDown: {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        const QColor light = backColor.lighter(112);
        // Both gradient styles use the same two colours and only swap the ends: gdifcsGradient is
        // light at the top, gdifcsGradientDown at the bottom.
        gradient.setColorAt(style == gdifcsGradient ? 0 : 1, light);
        gradient.setColorAt(style == gdifcsGradient ? 1 : 0, backColor);
        painter.fillRect(rect, gradient);
        return fontColor;
    }
    case gdifcsBlack:
        painter.fillRect(rect, QColor(0x2B, 0x2B, 0x2B));
        // The dark fill ignores the caller's back colour, so it brings its own light text colour
        // to stay readable.
        return QColor(0xF0, 0xF0, 0xF0);
    case gdifcsWhite:
        painter.fillRect(rect, Qt::white);
        return fontColor;
    case gdifcsNone:
    default:
        painter.fillRect(rect, backColor);
        return fontColor;
    }
}

void drawGridCellContent(QPainter &painter, const QRect &cell, const QRect &area,
                         const GridCellContent &content, const QFont &font, const QColor &textColor,
                         bool shifted)
{
    constexpr int kImageTextGap = 4;
    painter.save();
    // Intersecting keeps a clip the caller has already set, for example for a partial repaint.
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.setFont(font);
    const QPixmap &image = content.image;
    // Measured as a single line even for multi-line content, so a text that has to wrap normally
    // takes the too-wide branch below.
    const int textWidth = content.text.isEmpty() ? 0 : QFontMetrics(font).horizontalAdvance(content.text);
    // Converts to logical pixels: an image 32 pixels wide with a ratio of 2 takes up 16.
    const int imageWidth = image.isNull() ? 0 : int(image.width() / image.devicePixelRatio());
    const int imageHeight = image.isNull() ? 0 : int(image.height() / image.devicePixelRatio());
    const int gap = (imageWidth > 0 && textWidth > 0) ? kImageTextGap : 0;
    const int block = imageWidth + gap + textWidth;
    const QRect box = (imageWidth > area.width() || imageHeight > area.height()) ? cell : area;
    const QPoint shift = shifted ? QPoint(1, 1) : QPoint(0, 0);
    // The left edge of image, gap and text together. In a box 100 wide at 10, a block of 60 starts
    // at 10, 30 or 50 when aligned left, centred or right.
    int x = box.left();
    if (content.alignment & Qt::AlignRight)
        x = box.right() + 1 - block;
    else if (content.alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - block) / 2;
    if (imageWidth > 0) {
        int y = box.top() + (box.height() - imageHeight) / 2;
        if (content.vAlignment & Qt::AlignTop)
            y = box.top();
        else if (content.vAlignment & Qt::AlignBottom)
            y = box.bottom() + 1 - imageHeight;
        painter.drawPixmap(QPoint(x, y) + shift, image);
    }
    if (textWidth > 0) {
        const QRect text = area.translated(shift);
        Qt::Alignment vertical = content.vAlignment & Qt::AlignVertical_Mask;
        // Without a vertical flag drawText would place the text at the top, while the image is
        // centred by default.
        if (!vertical)
            vertical = Qt::AlignVCenter;
        const int wrap = content.multiLine ? Qt::TextWordWrap : Qt::TextSingleLine;
        painter.setPen(textColor);
        if (block > area.width()) {
            // too wide: the text takes the area as the cell aligns it, and is clipped there
            painter.drawText(text, int((content.alignment & Qt::AlignHorizontal_Mask) | vertical) | wrap,
                             content.text);
        } else {
            // Horizontal alignment is already contained in x, so the text is drawn left-aligned
            // from here to the area's right edge. The shift is added because x, unlike the text
            // rectangle, has not been moved yet.
            const int left = x + shift.x() + imageWidth + gap;
            painter.drawText(QRect(left, text.top(), std::max(0, text.right() + 1 - left), text.height()),
                             int(Qt::AlignLeft | vertical) | wrap, content.text);
        }
    }
    painter.restore();
}

void drawGridCellBorders(QPainter &painter, const QRect &cell, Qt::Edges sides, int size, const QColor &color)
{
    if (size <= 0 || !sides)
        return;
    const QRect outer = cell.adjusted(-size, -size, size, size);
    if (sides & Qt::TopEdge)
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), size), color);
    if (sides & Qt::BottomEdge)
        painter.fillRect(QRect(outer.left(), cell.bottom() + 1, outer.width(), size), color);
    if (sides & Qt::LeftEdge)
        painter.fillRect(QRect(outer.left(), outer.top(), size, outer.height()), color);
    if (sides & Qt::RightEdge)
        painter.fillRect(QRect(cell.right() + 1, outer.top(), size, outer.height()), color);
}

} // namespace lumo
