/*
 * Turns the mouse events of an MDI sub-window into hot, pressed and clicked states for the
 * caption's buttons and items. subWindowEvent hit-tests moves, left presses and releases and keeps
 * the results in two pairs, m_hot with m_hotItem and m_down with m_downItem. A release that
 * matches the recorded press goes to act, which runs the command. buttonState and itemState derive
 * the look from the same pairs, so a change of state needs an invalidate. A true result from
 * subWindowEvent marks the event as used here.
 */
#include "controls/TrCustomMouseQAT.h"

#include "controls/TrQATCollection.h"

#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QWhatsThis>

using lumo::CaptionHit;

bool TrCustomMouseQAT::pressable(CaptionHit hit, int item) const
{
    switch (hit) {
    case CaptionHit::MinButton:
    case CaptionHit::MaxButton:
    case CaptionHit::Close:
    case CaptionHit::Help:
        return true;
    case CaptionHit::Object:
        if (item < 0)
            return true; // the extra command
        // An index with no item behind it, a disabled item and a separator all refuse the press,
        // so it is passed on as if no item were there.
        if (const TrQATItem *i = Items()->Items(item))
            return i->Enabled() && i->ItemType() != qatSeperator;
        return false;
    default:
        return false;
    }
}

void TrCustomMouseQAT::setHot(CaptionHit hit, int item)
{
    // Moves within one part arrive in quick succession; only a change of part or item costs a
    // repaint.
    if (m_hot == hit && m_hotItem == item)
        return;
    m_hot = hit;
    m_hotItem = item;
    invalidate();
}

bool TrCustomMouseQAT::subWindowEvent(QMdiSubWindow *sub, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *e = static_cast<QMouseEvent *>(event);
        int item = -1;
        const CaptionHit hit = hitTest(e->position().toPoint(), &item);
        setHot(hit, item);
        // While a press of ours is held the sub-window must not move or size.
        return m_down != CaptionHit::Nowhere;
    }
    case QEvent::Leave:
        setHot(CaptionHit::Nowhere, -1);
        return false;
    case QEvent::MouseButtonPress:
    // Qt reports the second press of a fast pair as a double click, so handling it like a press
    // keeps quick repeated clicks working.
    case QEvent::MouseButtonDblClick: {
        const auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            return false;
        int item = -1;
        const CaptionHit hit = hitTest(e->position().toPoint(), &item);
        if (!pressable(hit, item))
            return false;
        m_down = hit;
        m_downItem = item;
        m_hot = hit;
        m_hotItem = item;
        invalidate();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton || m_down == CaptionHit::Nowhere)
            return false;
        int item = -1;
        const CaptionHit hit = hitTest(e->position().toPoint(), &item);
        // The press is copied and cleared before act runs, because a command may close the window
        // or run handlers that look at this state.
        const CaptionHit pressed = m_down;
        const int pressedItem = m_downItem;
        m_down = CaptionHit::Nowhere;
        m_downItem = -1;
        m_hot = hit;
        m_hotItem = item;
        invalidate();
        // Pressing Close and releasing over MaxButton runs nothing, yet the release is still used
        // up because its press was.
        if (hit == pressed && item == pressedItem)
            act(sub, pressed, pressedItem);
        return true;
    }
    default:
        return TrCustomThemeQAT::subWindowEvent(sub, event);
    }
}

void TrCustomMouseQAT::act(QMdiSubWindow *sub, CaptionHit hit, int item)
{
    switch (hit) {
    case CaptionHit::MinButton:
        // Cleared before the window changes, since the button will no longer be under the pointer
        // afterwards.
        m_hot = CaptionHit::Nowhere;
        sub->showMinimized();
        break;
    case CaptionHit::MaxButton:
        m_hot = CaptionHit::Nowhere;
        if (sub->isMaximized())
            sub->showNormal();
        else
            sub->showMaximized();
        break;
    case CaptionHit::Close:
        sub->close();
        break;
    case CaptionHit::Help:
        QWhatsThis::enterWhatsThisMode();
        break;
    case CaptionHit::Object:
        if (item < 0) {
            m_hot = CaptionHit::Nowhere; // the extra command (the pin) may take the window out from under the
                                         // pointer
            if (ExtraCommandClick)
                ExtraCommandClick();
        } else if (TrQATItem *i = Items()->Items(item)) {
            emit i->OnClick(i);
        }
        break;
    default:
        break;
    }
}

TQATButtonState TrCustomMouseQAT::buttonState(CaptionHit button) const
{
    // Index -1 separates a button, or the extra command, from an item with the same hit code.
    const bool over = m_hot == button && m_hotItem == -1;
    if (m_down == button && m_downItem == -1)
        return over ? qatbsDown : qatbsNormal;
    // While one part is held, no other part lights up.
    if (m_down == CaptionHit::Nowhere && over)
        return qatbsHot;
    return qatbsNormal;
}

TQATButtonState TrCustomMouseQAT::itemState(int index) const
{
    const TQATButtonState base = TrCustomThemeQAT::itemState(index);
    if (base == qatbsDisable)
        return base;
    // Pressed item 2 draws down under the pointer and normal once the pointer slides off it.
    const bool over = m_hot == CaptionHit::Object && m_hotItem == index;
    if (m_down == CaptionHit::Object && m_downItem == index)
        return over ? qatbsDown : qatbsNormal;
    if (m_down == CaptionHit::Nowhere && over)
        return qatbsHot;
    return qatbsNormal;
}
