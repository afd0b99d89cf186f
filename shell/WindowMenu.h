#pragma once
// The window menu: a "-Close" header, the close and close-all items, a "-Windows" header and one item per
// chart window. The popup menu style draws "-" + text as a section header.
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace lumo {

// One entry of the window list, as the tab bar shows it.
struct WindowEntry {
    QString caption;
    bool active = false;
};

class WindowMenu {
public:
    // Adds the four fixed items to menu: "-Close", close, closeAll, "-Windows".
    WindowMenu(QMenu *menu, QAction *close, QAction *closeAll);

    // Before the menu opens: close items enabled exactly when there are windows; every item after the fourth
    // replaced by one per entry (checked when active, data = its index); the "-Windows" header shown exactly
    // when there are windows. Choosing an entry calls choose with its index.
    void refill(const QList<WindowEntry> &entries, const std::function<void(int)> &choose);

    QMenu *menu() const { return m_menu; }
    QAction *windowsHeader() const { return m_header; }

private:
    QMenu *m_menu;
    QAction *m_close;
    QAction *m_closeAll;
    QAction *m_header;
};

} // namespace lumo
