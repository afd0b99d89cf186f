/*
 * Holds the theme name and activation flag of the one program-wide manager and, when either really
 * changes, calls changeTheme() on each registered ribbon control.
 */
#include "controls/TrRibbonThemeManager.h"

#include "controls/TrCustomRibbonControl.h"

TrRibbonThemeManager &TrRibbonThemeManager::instance()
{
    // Built on the first call, so it does not depend on the order of static initialisation.
    static TrRibbonThemeManager manager;
    return manager;
}

void TrRibbonThemeManager::setTheme(const QString &theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    notifyControls();
}

void TrRibbonThemeManager::setActivate(bool activate)
{
    if (activate == m_activate)
        return;
    m_activate = activate;
    notifyControls();
}

void TrRibbonThemeManager::notifyControls()
{
    // a copy: a repaint handler may create or destroy controls
    const auto controls = TrCustomRibbonControl::registeredControls();
    for (TrCustomRibbonControl *c : controls)
        c->changeTheme();
}
