#pragma once
// The window-list binding: one tab per visible child of a multiple-document area, titled with the child's
// caption. Clicking a tab shows its child (restoring it when minimised), double-clicking scrolls it into
// view, and the tab's close cross closes it. The binding resynchronises whenever children are created,
// closed, shown, hidden, activated or change their window state.
class QMdiArea;
class QMdiSubWindow;
class QObject;
class TrNeoTabControl;
class TrNeoTabControlItem;

#include <functional>

// Binds the tab control to the children of `area` (the area is remembered by the control): empties the tabs,
// wires the click, double-click and close handlers and listens for changes of the children.
void attachWindowList(TrNeoTabControl *tabs, QMdiArea *area);

// Brings the tabs in line with the visible children. When forced (pending events are processed first), or
// when the number of visible children differs from the number of tabs, tabs are added, refreshed and deleted;
// the selection then follows the active child. Otherwise only the selection follows the active child.
void syncWindowList(TrNeoTabControl *tabs, bool force);

// An extra step for each new tab that syncWindowList creates (for example for children that carry a snap
// guide); set after attachWindowList, replaced by a later call, removed with an empty function.
void setWindowListNewTabStep(TrNeoTabControl *tabs,
                             std::function<void(TrNeoTabControlItem *, QMdiSubWindow *)> step);

// Index of the first tab whose Data is the form (a sub-window, or the widget inside one); -1 when none.
int findTabOfForm(TrNeoTabControl *tabs, QObject *form);

// Scrolls the area's contents so that a child lying wholly outside the visible part comes into view.
void scrollChildIntoView(QMdiSubWindow *form);

namespace lumo {

// The scroll that brings a child into view: child and visible part in the same coordinates. Zero when the
// child is maximised or overlaps the visible part in both directions.
struct ScrollStep {
    int dx = 0;
    int dy = 0;
};
ScrollStep scrollIntoViewStep(int childLeft, int childTop, int childWidth, int childHeight, int viewWidth,
                              int viewHeight);

} // namespace lumo
