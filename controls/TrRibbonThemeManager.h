#pragma once
// The program-wide theme manager of the ribbon. There is only the built-in look; changing Theme or Activate
// repaints every registered ribbon control.
#include <QString>

class TrRibbonThemeManager {
public:
    static TrRibbonThemeManager &instance();

    QString Theme() const { return m_theme; }
    void setTheme(const QString &theme);
    bool Activate() const { return m_activate; }
    void setActivate(bool activate);

private:
    TrRibbonThemeManager() = default;
    void notifyControls();

    QString m_theme;
    bool m_activate = false;
};
