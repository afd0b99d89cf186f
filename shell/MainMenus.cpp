/*
 * Builds the two popup menus and hands back plain pointers to their items. The marker menu's items
 * do no work of their own: each one triggers the matching action of the ActionTable, so menu and
 * table share one handler. The save menu's items are left unconnected for the caller. Both menus
 * are children of the owner widget, which deletes them; the returned structs own nothing.
 */
#include "shell/MainMenus.h"

#include "chart/MarkerCaption.h"
#include "shell/ActionTable.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace lumo {
namespace {

// A menu item standing for an action of the table: its own caption and displayed key, the action's work.
QAction *itemFor(QMenu *menu, const QString &caption, const QKeySequence &key, QAction *action)
{
    QAction *item = menu->addAction(caption);
    item->setShortcut(key);
    // Limits the key to the menu itself. With the default window-wide context, a bare N or 1
    // pressed elsewhere in the window could fire the item.
    item->setShortcutContext(Qt::WidgetShortcut);
    // An action missing from the table leaves the item visible but without effect.
    if (action)
        QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
    return item;
}

// Expects i from 1 to 15. Qt's key codes for digits and for letters are consecutive, so an offset
// is enough: 12 gives Key_A + 2, which is C.
QKeySequence deltaKey(int i)
{
    // 1 ... 9, then A ... F for 10 ... 15.
    return i <= 9 ? QKeySequence(Qt::Key(Qt::Key_0 + i)) : QKeySequence(Qt::Key(Qt::Key_A + i - 10));
}

} // namespace

SaveMenu createSaveMenu(QWidget *owner)
{
    SaveMenu m;
    m.pmSave = new QMenu(owner);
    m.pmSave->setObjectName(QStringLiteral("pmSave"));
    m.mnuSavefile = m.pmSave->addAction(QCoreApplication::translate("MainMenus", "Save &data file"));
    m.mnuSavefile->setObjectName(QStringLiteral("mnuSavefile"));
    m.mnuSaveimagefile = m.pmSave->addAction(QCoreApplication::translate("MainMenus", "Save &image file"));
    m.mnuSaveimagefile->setObjectName(QStringLiteral("mnuSaveimagefile"));
    m.mnuSavecsvfile = m.pmSave->addAction(QCoreApplication::translate("MainMenus", "Save &CSV file"));
    m.mnuSavecsvfile->setObjectName(QStringLiteral("mnuSavecsvfile"));
    return m;
}

MarkerMenu createMarkerMenu(QWidget *owner, const ActionTable &actions)
{
    MarkerMenu m;
    m.pmMarker = new QMenu(owner);
    m.pmMarker->setObjectName(QStringLiteral("pmMarker"));
    m.mnuMarkerNormal = itemFor(m.pmMarker, QCoreApplication::translate("MainMenus", "Normal"),
                                QKeySequence(Qt::Key_N), actions.action(u"acMarkerNormal"));
    m.mnuMarkerNormal->setObjectName(QStringLiteral("mnuMarkerNormal"));

    // Given pmMarker as parent because addMenu() does not take ownership; the submenu is thus
    // deleted together with the marker menu.
    m.deltaMenu = new QMenu(QCoreApplication::translate("MainMenus", "Delta"), m.pmMarker);
    m.deltaMenu->setObjectName(QStringLiteral("mnuMarkerDeltaMenu"));
    m.mnuMarkerDelta = m.pmMarker->addMenu(m.deltaMenu);
    m.mnuMarkerDelta->setObjectName(QStringLiteral("mnuMarkerDelta"));
    m.mnuMarkerDelta->setShortcut(QKeySequence(Qt::Key_D));
    m.mnuMarkerDelta->setShortcutContext(Qt::WidgetShortcut);
    auto *group = new QActionGroup(m.deltaMenu);
    // At most one reference marker is checked, and the checked one can be cleared again, so the
    // submenu can also show none.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int i = 1; i <= 15; ++i) {
        QAction *item = itemFor(m.deltaMenu, lumo::normalMarkerCaption(i), deltaKey(i),
                                actions.action(QStringLiteral("acMarkerDelta%1").arg(i)));
        item->setObjectName(QStringLiteral("M%11").arg(i));
        // The data is the marker number counted from 1, while deltaItems counts from 0: marker 15
        // is at index 14.
        item->setData(i);
        item->setCheckable(true);
        group->addAction(item);
        m.deltaItems[std::size_t(i - 1)] = item;
    }

    m.mnuMarkerOff = itemFor(m.pmMarker, QCoreApplication::translate("MainMenus", "Off"),
                             QKeySequence(Qt::Key_O), actions.action(u"acMarkerOff"));
    m.mnuMarkerOff->setObjectName(QStringLiteral("mnuMarkerOff"));
    return m;
}

} // namespace lumo
