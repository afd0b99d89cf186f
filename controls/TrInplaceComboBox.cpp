/*
 * Turns closing keys and real focus loss into the signals closeRequested and focusLeft, so that
 * the grid can end an in-place edit; opening the box's own list counts as neither. Filling the
 * list emits no signals of the box and keeps the chosen item height.
 */
#include "controls/TrInplaceComboBox.h"
#include "controls/InplaceCloseKey.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

TrInplaceComboBox::TrInplaceComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
}

void TrInplaceComboBox::setItemHeight(int height)
{
    m_itemHeight = std::max(0, height);
    // The height travels in each item's size hint, with width 0; at height 0 an invalid QVariant
    // removes the hint again.
    for (int i = 0; i < count(); ++i)
        setItemData(i, m_itemHeight > 0 ? QVariant(QSize(0, m_itemHeight)) : QVariant(), Qt::SizeHintRole);
}

void TrInplaceComboBox::setItemsSelecting(const QStringList &items, const QString &current)
{
    const QSignalBlocker block(this);
    clear();
    addItems(items);
    // clear() dropped the old items with their size hints, so the stored height is set again on
    // the new ones.
    setItemHeight(m_itemHeight);
    const int index = items.indexOf(current);
    setCurrentIndex(items.isEmpty() ? -1 : std::max(0, index));
}

void TrInplaceComboBox::keyPressEvent(QKeyEvent *event)
{
    if (const std::optional<bool> keep = lumo::inplaceCloseKey(event)) {
        emit closeRequested(*keep);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TrInplaceComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || view()->isVisible())
        return; // its own list is open
    // The list lives in a popup window of its own; focus moving there is not leaving the box.
    if (const QWidget *focus = QApplication::focusWidget();
        focus && (focus == this || isAncestorOf(focus) || view()->window()->isAncestorOf(focus)))
        return;
    emit focusLeft();
}
