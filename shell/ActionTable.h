#pragma once
// The main window's action list: every command that can carry a keyboard shortcut, in one table that the
// ribbon, the menus and the "Hotkey" section of the configuration all read.
#include <QList>
#include <QObject>
#include <QString>

#include <span>

class QAction;
class QWidget;

namespace lumo {

class IniFile;

struct ActionDefinition {
    const char *name;     // object name of the QAction, e.g. "acMarker1"
    const char *caption;  // caption with its "&" accelerator marks
    const char *hint;     // tool tip, or nullptr for the caption without "&"
    const char *category; // "" when the action has none
    int tag;              // stored in QAction::data()
    int shortcut;         // default shortcut in the stored 16-bit form, 0 for none
};

// The table in its fixed order.
std::span<const ActionDefinition> actionDefinitions();

// The "Hotkey" key of an action: its caption with every "&" removed.
QString hotkeyName(const QString &caption);

// The QActions of the table, owned by and added to a window so that their shortcuts work anywhere in it.
class ActionTable : public QObject {
    Q_OBJECT
public:
    explicit ActionTable(QWidget *window);

    // The action with the given object name; nullptr when the table has none.
    QAction *action(QStringView name) const;
    const QList<QAction *> &actions() const { return m_actions; }

    // The actions that take part in "Hotkey" (the visible ones), each with its key, in table order. The key
    // is the caption as the table writes it without "&", also when the menus show a translated caption.
    QList<std::pair<QString, QAction *>> shortcutActions() const;

    // Each action's shortcut := the integer under its key in "Hotkey", its present shortcut when the key
    // is missing or holds no number.
    void loadHotkeys(const IniFile &ini);
    // Every action's shortcut written under its key into "Hotkey".
    void saveHotkeys(IniFile &ini) const;

private:
    QList<QAction *> m_actions;
};

} // namespace lumo
