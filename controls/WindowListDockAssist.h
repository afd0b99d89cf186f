#pragma once
// The window-list tab strip as the dock target of children whose snap guide shows the detach pin: dragged
// over the strip, such a child gets a temporary tab (the selection before it is remembered); dragged away
// again, the tab goes and the selection returns; dropped there, the child is activated. Chart windows switch
// the pin off, so for them nothing is offered or connected.
class QMdiSubWindow;
class QWidget;
class TrNeoTabControl;

namespace lumo {

// Called for each new tab of the window list: offers the strip to the child's guide as its dock target and
// connects the three steps below to the guide's events, when the guide has the assist on.
void offerDockTarget(TrNeoTabControl *tabs, QMdiSubWindow *child);

void windowListDragOver(TrNeoTabControl *tabs, QWidget *form);
void windowListDragLeave(TrNeoTabControl *tabs);
void windowListDrop(TrNeoTabControl *tabs, QWidget *form);

} // namespace lumo
