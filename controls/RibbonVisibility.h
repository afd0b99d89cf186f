#pragma once
// Ribbon children are visible unless hidden on purpose: a control or group added to a group or page that is
// already on screen shows itself at the next layout, as one added before the window was shown does.
#include <QWidget>

namespace lumo {

// Shows w when it is hidden only because it was created under a visible parent; answers whether w takes part
// in the layout (it is not hidden on purpose).
inline bool showUnlessHidden(QWidget *w)
{
    if (!w->isHidden())
        return true;
    if (w->testAttribute(Qt::WA_WState_ExplicitShowHide))
        return false;
    if (w->parentWidget() && w->parentWidget()->isVisible())
        w->show();
    return true;
}

} // namespace lumo
