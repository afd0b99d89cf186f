/*
 * Filters the events of an area's viewport and sub-windows and folds each burst into one
 * childrenChanged() through a zero timer. Each round filters the current sub-windows again, so new
 * children are covered too.
 */
#include "controls/MdiChildrenWatcher.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace lumo {

MdiChildrenWatcher::MdiChildrenWatcher(QMdiArea *area, QObject *parent) : QObject(parent), m_area(area)
{
    if (!area)
        return;
    m_viewport = area->viewport();
    m_viewport->installEventFilter(this);
    connect(area, &QMdiArea::subWindowActivated, this, &MdiChildrenWatcher::schedule);
    watchChildren();
}

void MdiChildrenWatcher::watchChildren()
{
    if (!m_area)
        return;
    for (QMdiSubWindow *child : m_area->subWindowList())
        child->installEventFilter(this); // installing again only moves the filter to the front
}

void MdiChildrenWatcher::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the signal, so that a change made by a receiver schedules another round
        // instead of being lost.
        m_scheduled = false;
        watchChildren();
        emit childrenChanged();
    });
}

bool MdiChildrenWatcher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        if (watched == m_viewport)
            schedule();
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::WindowStateChange:
        if (watched != m_viewport)
            schedule();
        break;
    default:
        break;
    }
    // The filter only observes; returning true would keep the events from their windows.
    return false;
}

} // namespace lumo
