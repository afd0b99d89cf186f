#include "controls/MaximisedChildCaption.h"

#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>

namespace lumo {

namespace {

// The window flags of a child whose caption this class took away, so that exactly those come back.
constexpr char kOwnFlags[] = "lumoCaptionFlags";

} // namespace

MaximisedChildCaption::MaximisedChildCaption(QObject *parent) : QObject(parent)
{
}

void MaximisedChildCaption::setArea(QMdiArea *area)
{
    if (area == m_area)
        return;
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    m_area = area;
    m_viewport = area ? area->viewport() : nullptr;
    if (!area)
        return;
    m_viewport->installEventFilter(this);
    for (QMdiSubWindow *child : area->subWindowList())
        watch(child);
    update();
}

void MaximisedChildCaption::setHostShowsButtons(bool shows)
{
    if (shows == m_hostShows)
        return;
    m_hostShows = shows;
    update();
}

void MaximisedChildCaption::update()
{
    if (!m_area)
        return;
    for (QMdiSubWindow *child : m_area->subWindowList())
        apply(child);
}

void MaximisedChildCaption::watch(QMdiSubWindow *child)
{
    // The state change has settled (size and frame) when the signal comes.
    connect(child, &QMdiSubWindow::windowStateChanged, this, &MaximisedChildCaption::childStateChanged,
            Qt::UniqueConnection);
}

void MaximisedChildCaption::childStateChanged()
{
    if (auto *child = qobject_cast<QMdiSubWindow *>(sender()))
        apply(child);
}

void MaximisedChildCaption::apply(QMdiSubWindow *child)
{
    const QVariant own = child->property(kOwnFlags);
    const bool take = m_hostShows && child->isMaximized();
    if (take == own.isValid())
        return;
    if (take) {
        const Qt::WindowFlags flags = child->windowFlags();
        if (flags & Qt::FramelessWindowHint)
            return; // no platform caption to take
        child->setProperty(kOwnFlags, QVariant::fromValue(flags.toInt()));
        child->setWindowFlags(flags | Qt::FramelessWindowHint);
    } else {
        child->setProperty(kOwnFlags, QVariant());
        child->setWindowFlags(Qt::WindowFlags::fromInt(own.toInt()));
    }
}

bool MaximisedChildCaption::eventFilter(QObject *watched, QEvent *event)
{
    // A child joins the area as a plain widget; it is a whole sub-window by its first show.
    if (watched == m_viewport && event->type() == QEvent::ChildAdded) {
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType())
            child->installEventFilter(this);
    } else if (event->type() == QEvent::Show) {
        if (auto *child = qobject_cast<QMdiSubWindow *>(watched)) {
            watch(child);
            apply(child);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumo
