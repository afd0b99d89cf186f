#include "controls/NeoGridFaces.h"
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
    painter.drawRect(face.adjusted(0, 0, -1, -1));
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
        gradient.setColorAt(style == gdifcsGradient ? 0 : 1, light);
        gradient.setColorAt(style == gdifcsGradient ? 1 : 0, backColor);
        painter.fillRect(rect, gradient);
        return fontColor;
    }
    case gdifcsBlack:
        painter.fillRect(rect, QColor(0x2B, 0x2B, 0x2B));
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

} // namespace lumo
