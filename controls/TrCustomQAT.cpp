#include "controls/TrCustomQAT.h"

#include "controls/ControlColor.h"
#include "controls/ImageList.h"
#include "controls/TrQATCollection.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QVariant>

TrCustomQAT::TrCustomQAT(QWidget *owner) : QObject(owner), m_owner(owner)
{
    ColorBorderInactive = lumo::controlColor(13684944);
    ColorHot = lumo::controlColor(7880722);
    ColorDown = lumo::controlColor(7880722);
    m_items = new TrQATCollection(this);
    connect(m_items, &TrQATCollection::changed, this, &TrCustomQAT::changed);
    m_style = new lumo::CaptionStyle(this);
    m_style->setParent(this);
    if (owner)
        owner->installEventFilter(this);
}

TrCustomQAT::~TrCustomQAT()
{
    // The owner usually goes with its sub-window, which is then being destroyed: only unhook. The style dies
    // with the bar, and the sub-window falls back to the application's style.
    if (QObject *sub = m_subObject.data())
        sub->removeEventFilter(this);
}

void TrCustomQAT::setActivate(bool v)
{
    if (m_activate == v)
        return;
    m_activate = v;
    if (v)
        attach();
    else
        detach();
}

void TrCustomQAT::setActivateMDI(bool v)
{
    if (m_activateMDI == v)
        return;
    m_activateMDI = v;
    if (m_activate) {
        detach();
        attach();
    }
}

void TrCustomQAT::setImageList(lumo::ImageList *list)
{
    if (m_imageList)
        disconnect(m_imageList, nullptr, this, nullptr);
    m_imageList = list;
    if (list)
        connect(list, &lumo::ImageList::changed, this, &TrCustomQAT::changed);
    changed();
}

void TrCustomQAT::setExtraCommand(bool v)
{
    if (m_extraCommand != v) {
        m_extraCommand = v;
        changed();
    }
}

// The bar hooks the sub-window its owner lives in; owners that are not multiple-document children are only
// hooked when ActivateMDI is off (then there is no sub-window to draw, and nothing happens).
void TrCustomQAT::attach()
{
    if (!m_activate || !m_owner)
        return;
    auto *sub = qobject_cast<QMdiSubWindow *>(m_owner->parentWidget());
    if (!sub || sub == m_sub)
        return;
    detach();
    m_sub = sub;
    m_subObject = sub;
    sub->installEventFilter(this);
    sub->setStyle(m_style); // the sub-window recomputes its margins and regions at once
    invalidate();
}

void TrCustomQAT::detach()
{
    QObject *object = m_subObject.data();
    m_subObject = nullptr;
    if (!object)
        return;
    object->removeEventFilter(this);
    auto *sub = qobject_cast<QMdiSubWindow *>(object);
    m_sub = nullptr;
    if (!sub)
        return;
    if (sub->style() == m_style)
        sub->setStyle(nullptr);
    sub->update();
}

void TrCustomQAT::changed()
{
    if (m_sub) {
        // Button places may have moved: let the sub-window recompute its move region.
        QEvent relayout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(m_sub, &relayout);
    }
    invalidate();
}

void TrCustomQAT::invalidate()
{
    if (m_sub)
        m_sub->update();
}

bool TrCustomQAT::drawing() const
{
    return m_sub && drawsCaption(m_sub);
}

bool TrCustomQAT::drawsCaption(const QWidget *widget) const
{
    if (!m_activate || !widget || widget != m_sub.data())
        return false;
    if (widget->isMinimized())
        return false; // drawn as the application's style draws it
    if (widget->windowFlags().testFlag(Qt::FramelessWindowHint))
        return false; // no caption at all (a maximised child whose buttons another control shows)
    // A maximised window whose frame hosts the title bar itself shows none.
    if (widget->isMaximized() && widget->window()->testAttribute(Qt::WA_CanHostQMdiSubWindowTitleBar))
        return false;
    return true;
}

lumo::CaptionMetrics TrCustomQAT::captionMetrics() const
{
    const QWidget *w = m_owner ? m_owner.data() : nullptr;
    const int icon = w ? w->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, w) : 16;
    return lumo::captionMetrics(icon > 0 ? icon : 16);
}

lumo::CaptionShape TrCustomQAT::captionShape() const
{
    lumo::CaptionShape shape;
    const lumo::CaptionMetrics m = captionMetrics();
    if (m_sub) {
        shape.size = m_sub->size();
        const Qt::WindowFlags flags = m_sub->windowFlags();
        const bool custom = flags.testFlag(Qt::CustomizeWindowHint);
        shape.closeButton =
            !custom || flags.testFlag(Qt::WindowSystemMenuHint) || flags.testFlag(Qt::WindowCloseButtonHint);
        shape.maxButton = !custom || flags.testFlag(Qt::WindowMaximizeButtonHint);
        shape.minButton = !custom || flags.testFlag(Qt::WindowMinimizeButtonHint);
        shape.helpButton = flags.testFlag(Qt::WindowContextHelpButtonHint);
        shape.sizeable = !m_sub->isMaximized() && !flags.testFlag(Qt::MSWindowsFixedSizeDialogHint);
    }
    shape.extraCommand = m_extraCommand && ExtraCommandDraw;
    shape.chevron = UseQATSetting;
    for (int i = 0; i < m_items->Count(); ++i) {
        const TrQATItem *item = m_items->Items(i);
        int width = m.smallIcon + m.smallIcon * 3 / 4;
        if (item->ItemType() == qatSeperator)
            width = m.separator;
        else if (item->ItemType() != qatItem)
            width += m.smallIcon * 3 / 4;
        shape.items.push_back({width, item->Visible()});
    }
    return shape;
}

lumo::CaptionLayout TrCustomQAT::captionLayoutFor(const QWidget *widget) const
{
    lumo::CaptionShape shape = captionShape();
    if (widget)
        shape.size = widget->size();
    return lumo::captionLayout(shape, captionMetrics());
}

lumo::CaptionHit TrCustomQAT::hitTest(QPoint pos, int *item) const
{
    if (item)
        *item = -1;
    if (!drawing())
        return lumo::CaptionHit::Nowhere;
    const lumo::CaptionShape shape = captionShape();
    const lumo::CaptionMetrics m = captionMetrics();
    return lumo::captionHitTest(lumo::captionLayout(shape, m), shape, m, pos, item);
}

bool TrCustomQAT::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_owner) {
        if (event->type() == QEvent::ParentChange) {
            if (m_sub && m_owner->parentWidget() != m_sub)
                detach();
            attach();
        }
        return false;
    }
    // Children removed while the sub-window is being destroyed send events to a sub-window that is no longer
    // one; they never concern the bar, so they pass before the sub-window is looked at.
    if (event->type() == QEvent::ChildRemoved)
        return false;
    // A sub-window in the middle of its destruction is no longer one: it is neither cast nor drawn.
    if (watched == m_subObject && qobject_cast<QMdiSubWindow *>(watched)) {
        if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::WindowStateChange)
            invalidate();
        // A snap guide restarting the sub-window's own move sends its press straight through (TrMDIChildGuide
        // sets this property meanwhile), also when the press lands on a button.
        if (m_sub->property("lumoGuideInWork").toBool())
            return false;
        if (drawing())
            return subWindowEvent(m_sub, event);
    }
    return false;
}

bool TrCustomQAT::subWindowEvent(QMdiSubWindow *, QEvent *)
{
    return false;
}
