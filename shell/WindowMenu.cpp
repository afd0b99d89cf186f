/*
 * Builds a menu with a fixed part at the top and a window list below it that is rebuilt on each
 * refill. The constructor adds the fixed part once; refill drops what follows it and adds the
 * current entries, whose position in the list is what choose receives.
 */
#include "shell/WindowMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace lumo {

namespace {
// Must equal the number of actions the constructor adds, and the menu must be empty before that,
// since refill counts from the top.
constexpr int fixedItems = 4;
}

WindowMenu::WindowMenu(QMenu *menu, QAction *close, QAction *closeAll)
    : m_menu(menu), m_close(close), m_closeAll(closeAll)
{
    // A caption that starts with "-" is drawn as a heading of the menu.
    m_menu->addAction(QLatin1Char('-') + QCoreApplication::translate("WindowMenu", "Close"))->setData(-1);
    m_menu->addAction(m_close);
    m_menu->addAction(m_closeAll);
    m_header = m_menu->addAction(QLatin1Char('-') + QCoreApplication::translate("WindowMenu", "Windows"));
    m_header->setObjectName(QStringLiteral("mnuWndListHeader"));
    m_header->setData(-1);
}

void WindowMenu::refill(const QList<WindowEntry> &entries, const std::function<void(int)> &choose)
{
    const bool any = !entries.isEmpty();
    m_close->setEnabled(any);
    m_closeAll->setEnabled(any);
    const QList<QAction *> items = m_menu->actions();
    for (qsizetype i = fixedItems; i < items.size(); ++i) {
        m_menu->removeAction(items[i]);
        // Deletes just the actions the menu owns; one owned elsewhere is merely taken out.
        if (items[i]->parent() == m_menu)
            delete items[i];
    }
    for (int i = 0; i < entries.size(); ++i) {
        QAction *item = m_menu->addAction(entries[i].caption);
        item->setData(i);
        item->setCheckable(true);
        item->setChecked(entries[i].active);
        // choose and i are captured by value because the connection outlives this call.
        QObject::connect(item, &QAction::triggered, m_menu, [choose, i] { choose(i); });
    }
    m_header->setVisible(any);
}

} // namespace lumo
