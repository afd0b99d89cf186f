/*
 * Turns the events of a child's snap guide into changes of the tab strip. offerDockTarget wires
 * the guide to three steps: over adds and selects a temporary tab, leave removes it and restores
 * the selection, drop removes it and activates the child's MDI window. The steps share one state
 * object per strip, kept as a named child of the strip, so they can be called in any order and a
 * step with no temporary tab to act on leaves the tabs alone.
 */
#include "controls/WindowListDockAssist.h"

#include "controls/TrMDIChildGuideDock.h"
#include "controls/TrNeoTabControl.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace lumo {

namespace {

// The temporary tab of a child dragged over the strip, and the selection before it.
struct DragOverState : QObject {
    using QObject::QObject;
    // Non-null means a drag is showing its tab. A QPointer, so it turns null by itself if the item
    // is destroyed elsewhere.
    QPointer<TrNeoTabControlItem> tab;
    int previousIndex = -1;
};

DragOverState *dragStateOf(TrNeoTabControl *tabs)
{
    auto *state =
        tabs->findChild<DragOverState *>(QStringLiteral("windowListDragOver"), Qt::FindDirectChildrenOnly);
    if (!state) {
        // Parented to the strip, so the state is freed with it and needs no cleanup here.
        state = new DragOverState(tabs);
        state->setObjectName(QStringLiteral("windowListDragOver"));
    }
    return state;
}

} // namespace

void offerDockTarget(TrNeoTabControl *tabs, QMdiSubWindow *child)
{
    QWidget *form = child ? child->widget() : nullptr;
    if (!tabs || !form)
        return;
    const auto guides = form->findChildren<TrMDIChildGuideDock *>(QString(), Qt::FindDirectChildrenOnly);
    for (TrMDIChildGuideDock *guide : guides) {
        if (!guide->GuideMDIDockAssist())
            continue;
        guide->setDockTarget(tabs);
        QObject::disconnect(guide, nullptr, tabs, nullptr); // offered again: connected once
        QPointer<TrNeoTabControl> strip(tabs);
        QObject::connect(guide, &TrMDIChildGuideDock::OnGuideMDIDockAble, tabs,
                         [strip, form](QObject *, bool *) {
                             if (strip)
                                 windowListDragOver(strip, form);
                         });
        QObject::connect(guide, &TrMDIChildGuideDock::OnGuideMDIDockCancel, tabs, [strip](QObject *) {
            if (strip)
                windowListDragLeave(strip);
        });
        QObject::connect(guide, &TrMDIChildGuideDock::OnGuideMDIDockDrop, tabs, [strip, form](QObject *) {
            if (strip)
                windowListDrop(strip, form);
        });
    }
}

void windowListDragOver(TrNeoTabControl *tabs, QWidget *form)
{
    DragOverState *state = dragStateOf(tabs);
    // The guide may report "over" again during one drag. Without this return a second tab would
    // appear and previousIndex would be overwritten with the temporary tab's own index.
    if (state->tab)
        return;
    state->previousIndex = tabs->TabIndex();
    TrNeoTabControlItem *item = tabs->Tabs()->Add();
    item->setCaption(form ? form->windowTitle() : QString());
    item->setData(form);
    state->tab = item;
    tabs->setTabIndex(item->Index());
}

void windowListDragLeave(TrNeoTabControl *tabs)
{
    DragOverState *state = dragStateOf(tabs);
    if (!state->tab)
        return;
    // The index is asked for at this moment, not remembered, because other tabs may have come or
    // gone during the drag.
    tabs->Tabs()->Delete(state->tab->Index());
    state->tab = nullptr;
    tabs->setTabIndex(state->previousIndex);
}

void windowListDrop(TrNeoTabControl *tabs, QWidget *form)
{
    DragOverState *state = dragStateOf(tabs);
    // Unlike on leave, previousIndex is not put back: the drop ends with the child being
    // activated.
    if (state->tab) {
        tabs->Tabs()->Delete(state->tab->Index());
        state->tab = nullptr;
    }
    // The cast gives null when the form's parent is not an MDI subwindow, and then nothing is
    // activated.
    auto *sub = form ? qobject_cast<QMdiSubWindow *>(form->parentWidget()) : nullptr;
    if (sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

} // namespace lumo
