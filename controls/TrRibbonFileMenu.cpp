/*
 * Keeps the state of the file tab and answers its colours. Changing the visibility or caption
 * emits changed(), while the colour fields, OnColor and the popup menu are set without a signal.
 */
#include "controls/TrRibbonFileMenu.h"

TrRibbonFileMenu::TrRibbonFileMenu(QObject *parent)
    : QObject(parent), TabColor(lumo::controlColor(10703119)), TabFontColor(lumo::controlColor(16382457)),
      TabHotColor(lumo::controlColor(11955518)), TabHotFontColor(lumo::controlColor(16382457)),
      TabDownColor(Qt::white), TabDownFontColor(lumo::controlColor(10703119))
{
}

void TrRibbonFileMenu::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit changed();
}

void TrRibbonFileMenu::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit changed();
}

// Pressed is tested before hot, so a tab that is both takes the down pair.
QColor TrRibbonFileMenu::colorFor(TrRibbonFileMenuColor which, bool hot, bool down) const
{
    if (OnColor)
        return OnColor(which, hot, down);
    if (down)
        return which == rfmcFont ? TabDownFontColor : TabDownColor;
    if (hot)
        return which == rfmcFont ? TabHotFontColor : TabHotColor;
    return which == rfmcFont ? TabFontColor : TabColor;
}
