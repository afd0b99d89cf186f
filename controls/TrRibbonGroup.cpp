/*
 * Lays out a group's child widgets, sizes the group to them and paints body, caption band and
 * right edge. Adding or removing a child posts a LayoutRequest, which event() turns into
 * alignControls(); that passes the children's present geometry to lumo::layoutGroup, applies the
 * rectangles it returns and has the parent page place its groups again. The page calls
 * alignControls() on its groups in turn, and the m_aligning flags of both classes end that
 * recursion. While bBeginUpdate is set no layout runs.
 */
#include "controls/TrRibbonGroup.h"

#include "controls/RibbonLayout.h"
#include "controls/RibbonVisibility.h"
#include "controls/TrRibbonControl.h"
#include "controls/TrRibbonPage.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Children added without a position are parked far right so that the walk, which orders by position, places
// them after the controls already laid out.
constexpr int kParkedLeft = 100000;
} // namespace

TrRibbonGroup::TrRibbonGroup(QWidget *parent)
    : TrCustomRibbonControl(parent), m_captionBackground(lumo::controlColor(15198183)),
      m_edgeColor(lumo::controlColor(13158600)), m_color(Qt::white),
      m_captionFontColor(palette().color(QPalette::Active, QPalette::WindowText))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(2, 100);
    // Posted, not called, so the page lays out from the event loop, after the constructor has
    // finished.
    if (qobject_cast<TrRibbonPage *>(parent))
        QCoreApplication::postEvent(parent, new QEvent(QEvent::LayoutRequest));
}

TrRibbonGroup::TrRibbonGroup(const QString &caption, QWidget *parent) : TrRibbonGroup(parent)
{
    m_caption = caption;
}

void TrRibbonGroup::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void TrRibbonGroup::setCaptionHeight(int height)
{
    if (height == m_captionHeight)
        return;
    // The caption height is an input of layoutGroup, so a new value needs a layout as well as a
    // repaint.
    m_captionHeight = height;
    alignControls();
    update();
}

void TrRibbonGroup::setCaptionBackgroundColor(const QColor &color)
{
    m_captionBackground = color;
    update();
}

void TrRibbonGroup::setEdgeColor(const QColor &color)
{
    m_edgeColor = color;
    update();
}

void TrRibbonGroup::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TrRibbonGroup::setCaptionFontColor(const QColor &color)
{
    m_captionFontColor = color;
    update();
}

void TrRibbonGroup::setControlAlignCenter(bool center)
{
    if (center == m_alignCenter)
        return;
    m_alignCenter = center;
    alignControls();
}

void TrRibbonGroup::changeScale(int m, int d)
{
    // The product is taken in 64 bits so that it cannot overflow int, and the division drops the
    // fraction: 18 at 120 / 96 gives 22, and scaling that back by 96 / 120 gives 17.
    if (d != 0)
        setCaptionHeight(int(qint64(m_captionHeight) * m / d));
}

void TrRibbonGroup::requestAlign()
{
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void TrRibbonGroup::alignControls(bool force)
{
    if (bBeginUpdate || m_aligning)
        return;
    m_aligning = true;
    std::vector<QWidget *> widgets;
    std::vector<lumo::GroupItem> items;
    for (QObject *o : children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // Top-level windows parented to the group, such as menus, are not part of its layout.
        if (!w || w->isWindow() || !lumo::showUnlessHidden(w))
            continue;
        lumo::GroupItem it;
        if (auto *rc = qobject_cast<TrRibbonControl *>(w)) {
            it.topDown = rc->RcType() == rcdTopDown;
            it.lineBreak = rc->LineBreak();
        } else {
            it.ribbonControl = false;
        }
        // The position read here is the one the last pass wrote, so a parked child is placed last
        // once and keeps that place afterwards.
        it.width = w->width();
        it.left = w->x();
        it.top = w->y();
        widgets.push_back(w);
        items.push_back(it);
    }
    const lumo::GroupLayout layout =
        lumo::layoutGroup(items, height(), m_captionHeight, fontMetrics().height(), m_alignCenter);
    // The rectangles are matched by index, so widgets and items must be filled in step.
    for (std::size_t i = 0; i < widgets.size(); ++i)
        widgets[i]->setGeometry(layout.rects[i]);
    // Without force the group only grows: at width 120 a layout of 80 changes nothing and one of
    // 150 widens it to 150. The flag is still set, so the resize starts no second pass.
    if (force || width() < layout.width)
        resize(layout.width, height());
    // Cleared before pageLayout(), because the page's pass calls back into alignControls(), which
    // would otherwise return at once.
    m_aligning = false;
    pageLayout();
}

void TrRibbonGroup::pageLayout()
{
    if (auto *page = qobject_cast<TrRibbonPage *>(parentWidget()))
        page->alignGroups();
}

void TrRibbonGroup::endUpdate()
{
    TrCustomRibbonControl::endUpdate();
    // Requests that came during the update were dropped, not queued, so this one pass makes up for
    // them.
    alignControls();
}

bool TrRibbonGroup::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest) {
        alignControls();
        return true;
    }
    return TrCustomRibbonControl::event(event);
}

void TrRibbonGroup::childEvent(QChildEvent *event)
{
    TrCustomRibbonControl::childEvent(event);
    if (event->added()) {
        // A position of exactly (0, 0) counts as not set. The first such children go to x 100000,
        // 100010 and 100020, which keeps them in the order they were added.
        if (auto *w = qobject_cast<QWidget *>(event->child()); w && w->pos() == QPoint(0, 0))
            w->move(kParkedLeft + 10 * m_nextOrder++, 0);
        // A child created with this parent arrives while its own constructor is still running and
        // cannot yet be cast to TrRibbonControl, so the layout has to wait for the event loop.
        requestAlign();
    } else if (event->removed()) {
        requestAlign();
    }
}

void TrRibbonGroup::resizeEvent(QResizeEvent *event)
{
    TrCustomRibbonControl::resizeEvent(event);
    if (!m_aligning)
        alignControls();
}

void TrRibbonGroup::showEvent(QShowEvent *event)
{
    TrCustomRibbonControl::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring the window, and
    // leaves the arrangement as it was.
    if (!event->spontaneous())
        pageLayout();
}

void TrRibbonGroup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int capTop = height() - m_captionHeight;
    p.fillRect(QRect(0, 0, width(), capTop), m_color);
    const QRect band(0, capTop, width(), m_captionHeight);
    p.fillRect(band, m_captionBackground);
    p.setPen(m_captionFontColor);
    p.setFont(font());
    p.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    if (m_edgeColor.isValid()) {
        p.setPen(m_edgeColor);
        // Both ends are included: at height 93 the line runs from y 4 to 88, four pixels clear of
        // top and bottom.
        p.drawLine(width() - 1, 4, width() - 1, height() - 4 - 1);
    }
}

void TrRibbonGroup::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(this);
    TrCustomRibbonControl::mouseReleaseEvent(event);
}

void TrRibbonGroup::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(this);
    TrCustomRibbonControl::mouseDoubleClickEvent(event);
}
