/*
 * Keeps one list of the live ribbon widgets, entered on construction and left on destruction, and
 * tracks per widget the pointer's presence and the layout suspension.
 */
#include "controls/TrCustomRibbonControl.h"

#include <algorithm>

namespace {
std::vector<TrCustomRibbonControl *> &controlList()
{
    // Built on first use, so a control constructed during static initialisation still finds a
    // ready list.
    static std::vector<TrCustomRibbonControl *> list;
    return list;
}
} // namespace

TrCustomRibbonControl::TrCustomRibbonControl(QWidget *parent) : QWidget(parent)
{
    controlList().push_back(this);
}

TrCustomRibbonControl::~TrCustomRibbonControl()
{
    auto &list = controlList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<TrCustomRibbonControl *> &TrCustomRibbonControl::registeredControls()
{
    return controlList();
}

void TrCustomRibbonControl::changeTheme()
{
    update();
}

void TrCustomRibbonControl::beginUpdate()
{
    // A flag, not a counter: after nested calls the first endUpdate already ends the suspension.
    bBeginUpdate = true;
}

void TrCustomRibbonControl::endUpdate()
{
    bBeginUpdate = false;
}

void TrCustomRibbonControl::enterEvent(QEnterEvent *event)
{
    FMouseInControl = true;
    QWidget::enterEvent(event);
}

void TrCustomRibbonControl::leaveEvent(QEvent *event)
{
    FMouseInControl = false;
    QWidget::leaveEvent(event);
}
