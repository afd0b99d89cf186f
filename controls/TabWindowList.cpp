/*
 * Keeps a tab control in step with the sub-windows of a QMdiArea. A BindingState object, a direct
 * child of the tab control, owns the watcher and is the context of the signal connections, so
 * deleting it undoes the whole binding. Changes among the children reach syncWindowList, which
 * matches tabs to children through each tab's Data pointer and then sets the selection; clicks,
 * double clicks and close requests run the other way, from tab to child. attachWindowList has to
 * come first, because the sync returns at once while the control has no area.
 */
#include "controls/TabWindowList.h"

#include "controls/MdiChildrenWatcher.h"
#include "controls/TrNeoTabControl.h"
#include "controls/WindowListDockAssist.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QSet>

namespace {

// Null covers both a missing item and Data that is not a sub-window, so callers need a single
// check.
QMdiSubWindow *childOfTab(TrNeoTabControl *tabs, int index)
{
    const TrNeoTabControlItem *item = tabs->Tabs()->Items(index);
    return item ? qobject_cast<QMdiSubWindow *>(item->Data()) : nullptr;
}

QString captionOf(const QMdiSubWindow *child)
{
    QString caption = child->windowTitle();
    if (caption.isEmpty() && child->widget())
        caption = child->widget()->windowTitle();
    return caption;
}

QList<QMdiSubWindow *> visibleChildren(QMdiArea *area)
{
    QList<QMdiSubWindow *> children;
    // Creation order decides the order in which new tabs are added.
    for (QMdiSubWindow *child : area->subWindowList(QMdiArea::CreationOrder)) {
        // isHidden() rather than !isVisible(): children of an area that is itself not on screen
        // yet still count.
        if (!child->isHidden())
            children.append(child);
    }
    return children;
}

// One connection that the binding detaches while it deletes tabs.
struct BindingState : QObject {
    using QObject::QObject;
    QMetaObject::Connection click;
    // Run by syncWindowList once the new item has its caption, close button and Data, and before
    // the tab is offered as a dock target.
    std::function<void(TrNeoTabControlItem *, QMdiSubWindow *)> newTabStep;
    // The active child whose tab was last brought into view.
    QPointer<QMdiSubWindow> shownActive;
};

BindingState *bindingOf(TrNeoTabControl *tabs)
{
    return tabs->findChild<BindingState *>(QStringLiteral("windowListBinding"), Qt::FindDirectChildrenOnly);
}

void connectClick(TrNeoTabControl *tabs, BindingState *state)
{
    // The handle is kept so that syncWindowList can detach this one handler and leave the others
    // connected.
    state->click = QObject::connect(tabs, &TrNeoTabControl::OnClick, state, [](TrNeoTabControl *sender) {
        QMdiSubWindow *child = childOfTab(sender, sender->TabIndex());
        QMdiArea *area = sender->MdiArea();
        if (!child || !area)
            return;
        if (child->isMinimized())
            child->showNormal();
        child->show();
        area->setActiveSubWindow(child);
    });
}

// Selects the active child's tab (index -1 for none) and, when the active child changed since the last time,
// scrolls the strip so that its tab shows.
void selectActiveTab(TrNeoTabControl *tabs, QMdiSubWindow *active, int index)
{
    tabs->setTabIndex(index);
    BindingState *state = bindingOf(tabs);
    // Without the shownActive test each sync would pull the strip back to the active tab after the
    // user had scrolled it away. The QPointer clears itself when the child is destroyed, so a
    // later child at the same address still counts as new.
    if (!state || index < 0 || state->shownActive == active)
        return;
    state->shownActive = active;
    tabs->layoutTabs(); // the rectangles of the tabs as they are now, not as last painted
    tabs->makeVisible(index);
}

} // namespace

void attachWindowList(TrNeoTabControl *tabs, QMdiArea *area)
{
    if (!tabs || !area)
        return;
    // A second attach starts over: the old state takes its watcher, its handlers and its new-tab
    // step with it.
    delete bindingOf(tabs);
    tabs->setMdiArea(area);
    auto *state = new BindingState(tabs);
    state->setObjectName(QStringLiteral("windowListBinding"));
    auto *watcher = new lumo::MdiChildrenWatcher(area, state);
    QObject::connect(watcher, &lumo::MdiChildrenWatcher::childrenChanged, state,
                     [tabs] { syncWindowList(tabs, false); });
    tabs->Tabs()->Clear();
    connectClick(tabs, state);
    QObject::connect(tabs, &TrNeoTabControl::OnDblClick, state, [](TrNeoTabControl *sender) {
        if (QMdiSubWindow *child = childOfTab(sender, sender->TabIndex()))
            scrollChildIntoView(child);
    });
    QObject::connect(tabs, &TrNeoTabControl::OnCloseTab, state,
                     [](TrNeoTabControl *sender, int index, bool *bClose) {
                         if (QMdiSubWindow *child = childOfTab(sender, index))
                             *bClose = child->close();
                     });
}

void setWindowListNewTabStep(TrNeoTabControl *tabs,
                             std::function<void(TrNeoTabControlItem *, QMdiSubWindow *)> step)
{
    if (BindingState *state = tabs ? bindingOf(tabs) : nullptr)
        state->newTabStep = std::move(step);
}

int findTabOfForm(TrNeoTabControl *tabs, QObject *form)
{
    if (!tabs || !form)
        return -1;
    for (int i = 0; i < tabs->Tabs()->Count(); ++i) {
        QObject *data = tabs->Tabs()->Items(i)->Data();
        if (!data)
            continue;
        if (data == form)
            return i;
        // A caller may know only the widget it put into the area, so the content of the sub-window
        // matches as well.
        if (const auto *child = qobject_cast<QMdiSubWindow *>(data); child && child->widget() == form)
            return i;
    }
    return -1;
}

void syncWindowList(TrNeoTabControl *tabs, bool force)
{
    if (!tabs || !tabs->MdiArea())
        return;
    if (force)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Fetched again because the events just processed may have taken the area away.
    QMdiArea *area = tabs->MdiArea();
    if (!area)
        return;
    TrNeoTabControlCollection *items = tabs->Tabs();
    const QList<QMdiSubWindow *> children = visibleChildren(area);
    // currentSubWindow() keeps its answer while the application is in the background, where
    // activeSubWindow() would give null and the selection would be lost.
    QMdiSubWindow *active = area->currentSubWindow();

    if (force || children.size() != items->Count()) {
        const int oldCount = items->Count();
        // Holds the tabs that still have a visible child, by pointer because indexes shift during
        // deletion.
        QSet<const TrNeoTabControlItem *> kept;
        items->BeginUpdate();
        for (QMdiSubWindow *child : children) {
            const int index = findTabOfForm(tabs, child);
            if (index < 0) {
                TrNeoTabControlItem *item = items->Add();
                item->setCaption(captionOf(child));
                item->setCloseButton(true);
                item->setData(child);
                if (BindingState *state = bindingOf(tabs); state && state->newTabStep)
                    state->newTabStep(item, child);
                lumo::offerDockTarget(tabs, child);
                kept.insert(item);
            } else {
                items->Items(index)->setCaption(captionOf(child));
                kept.insert(items->Items(index));
            }
        }
        BindingState *state = bindingOf(tabs);
        // With the handler detached, an OnClick sent during the deletions cannot show or activate
        // a child.
        if (state)
            QObject::disconnect(state->click);
        // Going down keeps the indexes still to be visited valid. Forced with tabs A, B, C and
        // children A, C, D: D is added behind the old three, C is kept at 2, B is deleted at 1, A
        // is kept at 0, which leaves A, C, D.
        for (int i = oldCount - 1; i >= 0; --i) {
            if (!kept.contains(items->Items(i)))
                items->Delete(i);
        }
        if (state)
            connectClick(tabs, state);
        items->EndUpdate();
        // The index is looked up only now, since the deletions may have moved the tab.
        selectActiveTab(tabs, active, active ? findTabOfForm(tabs, active) : -1);
        return;
    }
    if (!active)
        return;
    const int index = findTabOfForm(tabs, active);
    if (index < 0)
        return;
    // A minimised active child leaves no tab selected here.
    selectActiveTab(tabs, active, active->isMinimized() ? -1 : index);
}

namespace lumo {

namespace {

// The shift along one direction: a child that is at least as large as the view, or sticks out at the near
// side, is aligned by its near edge; a smaller one sticking out at the far side by its far edge.
int axisShift(int start, int size, int view)
{
    // With a view of 100: start -30, size 50 gives +30; start 80, size 50 ends at 130 and gives
    // -30; start 20, size 150 gives -20.
    const int end = start + size;
    if (start >= 0 && end <= view)
        return 0;
    if (size >= view || start < 0)
        return -start;
    return view - end;
}

} // namespace

ScrollStep scrollIntoViewStep(int childLeft, int childTop, int childWidth, int childHeight, int viewWidth,
                              int viewHeight)
{
    // Strict comparisons: a child that merely touches the border counts as outside. In a 400 x 300
    // view, a 200 x 100 child at (450, 20) has no horizontal overlap and yields dx = 400 - 650 =
    // -250, dy = 0.
    const bool overlapsX = childLeft < viewWidth && childLeft + childWidth > 0;
    const bool overlapsY = childTop < viewHeight && childTop + childHeight > 0;
    if (overlapsX && overlapsY)
        return {};
    return {axisShift(childLeft, childWidth, viewWidth), axisShift(childTop, childHeight, viewHeight)};
}

} // namespace lumo

void scrollChildIntoView(QMdiSubWindow *form)
{
    if (!form || form->isMaximized() || !form->mdiArea())
        return;
    QMdiArea *area = form->mdiArea();
    const QSize view = area->viewport()->size(); // already less the scroll bars
    // Sub-windows are children of the viewport, so their geometry is already in its coordinates.
    const QRect g = form->geometry();
    const lumo::ScrollStep step =
        lumo::scrollIntoViewStep(g.left(), g.top(), g.width(), g.height(), view.width(), view.height());
    if (step.dx == 0 && step.dy == 0)
        return;
    // Scrolling the contents moves every child; the area then sets its scroll bars to match.
    for (QMdiSubWindow *child : area->subWindowList()) {
        if (!child->isMaximized())
            child->move(child->pos() + QPoint(step.dx, step.dy));
    }
}
