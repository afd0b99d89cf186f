#include "controls/ActiveChildFocus.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace lumo {

ActiveChildFocus::ActiveChildFocus(QMdiArea *area, QObject *parent) : QObject(parent), m_area(area)
{
    if (!area)
        return;
    connect(area, &QMdiArea::subWindowActivated, this, &ActiveChildFocus::follow);
    follow(area->activeSubWindow());
}

void ActiveChildFocus::follow(QMdiSubWindow *active)
{
    if (!m_area)
        return;
    // The area reports no active child while the program is in the background; the last one stays in the
    // tab chain then.
    if (!active)
        active = m_area->currentSubWindow();
    for (QMdiSubWindow *child : m_area->subWindowList())
        child->setFocusPolicy(child == active ? Qt::StrongFocus : Qt::ClickFocus);
}

bool ActiveChildFocus::handBack()
{
    const QWidget *focus = QApplication::focusWidget();
    if (focus && focus->isVisible())
        return false;
    QMdiSubWindow *active = m_area ? m_area->currentSubWindow() : nullptr;
    if (!active || !active->isVisible())
        return false;
    active->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace lumo
