/*
 * Paints one scroll button and reports a left press and release on it as clicked(); the page does
 * the scrolling.
 */
#include "controls/TrRibbonGroupScrollButton.h"

#include "controls/RibbonGlyphs.h"

#include <QMouseEvent>
#include <QPainter>

TrRibbonGroupScrollButton::TrRibbonGroupScrollButton(TrRibbonScrollDirection direction, QWidget *parent)
    : TrCustomRibbonControl(parent), FDirection(direction), m_fill(Qt::white)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(12, 94);
}

void TrRibbonGroupScrollButton::setFillColor(const QColor &color)
{
    m_fill = color;
    update();
}

void TrRibbonGroupScrollButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_fill);
    lumo::drawScrollTriangle(p, rect(), FDirection == rsdRight, Qt::black);
}

void TrRibbonGroupScrollButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_down = true;
}

void TrRibbonGroupScrollButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a press that began on this button counts. The flag is cleared wherever the release
    // happens, so dragging off the button before letting go cancels the click.
    if (event->button() != Qt::LeftButton || !m_down)
        return;
    m_down = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked(this);
}
