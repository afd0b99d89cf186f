/*
 * Turns a fixed table of command definitions into the QActions of one window and moves their
 * shortcuts to and from the configuration. The constructor walks the table once and stores on each
 * action what the later steps need, among it the key for the "Hotkey" section; the methods then
 * work from m_actions and no longer read the table. Loading and saving both go through
 * shortcutActions(), so they agree on which actions take part and under which key.
 */
#include "shell/ActionTable.h"

#include "platform/IniFile.h"
#include "platform/ShortcutCodec.h"

#include <QAction>
#include <QWidget>

#include <array>

namespace lumo {
namespace {

const QString kHotkeySection = QStringLiteral("Hotkey");
// Dynamic property that carries the key from the constructor to shortcutActions(). QAction does
// not declare it, so a misspelt name would read back as an empty string, not as an error.
constexpr const char *kHotkeyProperty = "hotkeyName";
constexpr int kAlt = kShortcutAlt;
constexpr int kCtrl = kShortcutCtrl;

// Row order becomes the order of m_actions. The context in QT_TRANSLATE_NOOP must be the class
// name, or tr() in the constructor would not find the translation. Captions must differ once "&"
// is removed, as equal ones would share a key in "Hotkey", and a default other than 0 must not
// occur twice, as Qt triggers neither owner of an ambiguous shortcut. Tags do repeat: acMarker1,
// acMarkerDelta and acHomeScale all carry 1, so a tag has a meaning only together with the name.
constexpr auto kActions = std::to_array<ActionDefinition>({
    {"acMnutFile", QT_TRANSLATE_NOOP("lumo::ActionTable", "File Menu"), nullptr, "", 0, kAlt + 'F'},
    {"acMnutHome", QT_TRANSLATE_NOOP("lumo::ActionTable", "Home Menu"), nullptr, "", 0, kAlt + 'H'},
    {"actMnuMarker", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Menu"), nullptr, "", 0, kAlt + 'M'},
    {"actMnuSetting", QT_TRANSLATE_NOOP("lumo::ActionTable", "Setting Menu"), nullptr, "", 0, kAlt + 'S'},
    {"Action1", QT_TRANSLATE_NOOP("lumo::ActionTable", "Open"), nullptr, "File", 0, kCtrl + 'O'},
    {"actSave", QT_TRANSLATE_NOOP("lumo::ActionTable", "Save"), nullptr, "File", 0, kCtrl + 'S'},
    {"actCopy", QT_TRANSLATE_NOOP("lumo::ActionTable", "Copy"), nullptr, "", 0, kCtrl + 'C'},
    {"WindowCloseAll", QT_TRANSLATE_NOOP("lumo::ActionTable", "Close All"), nullptr, "File", 0, 0},
    {"WindowClose1", QT_TRANSLATE_NOOP("lumo::ActionTable", "C&lose"),
     QT_TRANSLATE_NOOP("lumo::ActionTable", "Close"), "File", 0, kCtrl + 0x73},
    {"actPrint", QT_TRANSLATE_NOOP("lumo::ActionTable", "Print"), nullptr, "File", 0, kCtrl + 'P'},
    {"actReport", QT_TRANSLATE_NOOP("lumo::ActionTable", "Report"), nullptr, "File", 0, 0},
    {"acPeak", QT_TRANSLATE_NOOP("lumo::ActionTable", "Peak"), nullptr, "Marker", 0, kAlt + 'P'},
    {"acMarkerPrev", QT_TRANSLATE_NOOP("lumo::ActionTable", "Prev peak"), nullptr, "Marker", 0, kAlt + 0x25},
    {"acMarkerNext", QT_TRANSLATE_NOOP("lumo::ActionTable", "Next peak"), nullptr, "Marker", 0, kAlt + 0x27},
    {"acMarker1", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker1"), nullptr, "Marker", 1, kAlt + '1'},
    {"acMarker2", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker2"), nullptr, "Marker", 2, kAlt + '2'},
    {"acMarker3", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker3"), nullptr, "Marker", 3, kAlt + '3'},
    {"acMarker4", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker4"), nullptr, "Marker", 4, kAlt + '4'},
    {"acMarker5", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker5"), nullptr, "Marker", 5, kAlt + '5'},
    {"acMarker6", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker6"), nullptr, "Marker", 6, kAlt + '6'},
    {"acMarker7", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker7"), nullptr, "Marker", 7, kAlt + '7'},
    {"acMarker8", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker8"), nullptr, "Marker", 8, kAlt + '8'},
    {"acMarker9", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker9"), nullptr, "Marker", 9, kAlt + '9'},
    {"acMarker10", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker10"), nullptr, "Marker", 10, kAlt + '0'},
    {"acMarker11", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker11"), nullptr, "Marker", 11, 0},
    {"acMarker12", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker12"), nullptr, "Marker", 12, 0},
    {"acMarker13", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker13"), nullptr, "Marker", 13, 0},
    {"acMarker14", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker14"), nullptr, "Marker", 14, 0},
    {"acMarker15", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker15"), nullptr, "Marker", 15, 0},
    {"acMarkerNormal", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker normal"), nullptr, "Marker", 0,
     kAlt + 'N'},
    {"acMarkerDelta", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker delta"), nullptr, "Marker", 1,
     kAlt + 'D'},
    {"acMarkerOff", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker off"), nullptr, "Marker", 2, kAlt + 'O'},
    {"acMarkerSetting", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker setting"), nullptr, "Marker", 0,
     kCtrl + 'M'},
    {"acMarkerClear", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker all clear"), nullptr, "Marker", 0,
     kAlt + 'C'},
    {"WindowCascade1", QT_TRANSLATE_NOOP("lumo::ActionTable", "&Cascade"),
     QT_TRANSLATE_NOOP("lumo::ActionTable", "Cascade"), "Setting", 0, 0},
    {"WindowTileHorizontal1", QT_TRANSLATE_NOOP("lumo::ActionTable", "Tile &Horizontally"),
     QT_TRANSLATE_NOOP("lumo::ActionTable", "Tile Horizontal"), "Setting", 0, 0x7A},
    {"WindowTileVertical1", QT_TRANSLATE_NOOP("lumo::ActionTable", "&Tile Vertically"),
     QT_TRANSLATE_NOOP("lumo::ActionTable", "Tile Vertical"), "Setting", 0, 0x7B},
    {"actColor", QT_TRANSLATE_NOOP("lumo::ActionTable", "Color setting"), nullptr, "Tools", 0, 0},
    {"acHomeAutoScale", QT_TRANSLATE_NOOP("lumo::ActionTable", "Auto scale"), nullptr, "Home", 0, 0},
    {"acHomeRefLevel", QT_TRANSLATE_NOOP("lumo::ActionTable", "Reference level"), nullptr, "Home", 0, 0},
    {"acHomeScale", QT_TRANSLATE_NOOP("lumo::ActionTable", "Scale"), nullptr, "Home", 1, 0},
    {"acHomeStartDist", QT_TRANSLATE_NOOP("lumo::ActionTable", "Start distance"), nullptr, "Home", 2, 0},
    {"acHomeLimit", QT_TRANSLATE_NOOP("lumo::ActionTable", "Limit"), nullptr, "Home", 3, 0},
    {"acHomeLimitVal", QT_TRANSLATE_NOOP("lumo::ActionTable", "Limit value"), nullptr, "Home", 4, 0},
    {"acHomeInformation", QT_TRANSLATE_NOOP("lumo::ActionTable", "Information"), nullptr, "Home", 5, 0},
    {"acHomeMarkerTable", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker table"), nullptr, "Home", 6, 0},
    {"acHomeVSWR", QT_TRANSLATE_NOOP("lumo::ActionTable", "VSWR"), nullptr, "Home", 7, 0},
    {"acHomeReturnLoss", QT_TRANSLATE_NOOP("lumo::ActionTable", "Return loss"), nullptr, "Home", 8, 0},
    {"acHomeTitle", QT_TRANSLATE_NOOP("lumo::ActionTable", "Title"), nullptr, "Home", 0, 0},
    {"acMarkerDelta1", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta1"), nullptr, "Marker", -1, 0},
    {"acMarkerDelta2", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta2"), nullptr, "Marker", -2, 0},
    {"acMarkerDelta3", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta3"), nullptr, "Marker", -3, 0},
    {"acMarkerDelta4", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta4"), nullptr, "Marker", -4, 0},
    {"acMarkerDelta5", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta5"), nullptr, "Marker", -5, 0},
    {"acMarkerDelta6", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta6"), nullptr, "Marker", -6, 0},
    {"acMarkerDelta7", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta7"), nullptr, "Marker", -7, 0},
    {"acMarkerDelta8", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta8"), nullptr, "Marker", -8, 0},
    {"acMarkerDelta9", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta9"), nullptr, "Marker", -9, 0},
    {"acMarkerDelta10", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta10"), nullptr, "Marker", -10, 0},
    {"acMarkerDelta11", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta11"), nullptr, "Marker", -11, 0},
    {"acMarkerDelta12", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta12"), nullptr, "Marker", -12, 0},
    {"acMarkerDelta13", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta13"), nullptr, "Marker", -13, 0},
    {"acMarkerDelta14", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta14"), nullptr, "Marker", -14, 0},
    {"acMarkerDelta15", QT_TRANSLATE_NOOP("lumo::ActionTable", "Marker Delta15"), nullptr, "Marker", -15, 0},
});

} // namespace

// The span points at static storage and stays valid for the whole run. It shows the defaults;
// shortcuts changed later are found only on the QActions.
std::span<const ActionDefinition> actionDefinitions()
{
    return kActions;
}

// Each "&" goes, wherever it stands: "C&lose" gives "Close". A doubled "&&", which Qt shows as one
// ampersand, vanishes too.
QString hotkeyName(const QString &caption)
{
    QString name = caption;
    name.remove(QLatin1Char('&'));
    return name;
}

// The window must not be null: it becomes the parent of this object and of each action, and
// addAction() is called on it. m_actions holds plain pointers that this class does not delete.
ActionTable::ActionTable(QWidget *window) : QObject(window)
{
    for (const ActionDefinition &def : kActions) {
        auto *action = new QAction(tr(def.caption), window);
        action->setObjectName(QString::fromLatin1(def.name));
        action->setData(def.tag);
        action->setProperty("category", QString::fromUtf8(def.category));
        // The "Hotkey" key comes from the caption as written here, whatever language the menus show.
        action->setProperty(kHotkeyProperty, hotkeyName(QString::fromUtf8(def.caption)));
        // A row has its own hint where the tip should not simply follow the caption: "Tile
        // &Horizontally" shows "Tile Horizontal". Without one the tip comes from the translated
        // text, so it follows the language, unlike the key above.
        const QString hint = def.hint ? tr(def.hint) : hotkeyName(action->text());
        action->setToolTip(hint);
        action->setStatusTip(hint);
        action->setShortcut(shortcutToKeySequence(def.shortcut));
        action->setShortcutContext(Qt::WindowShortcut);
        // Being a child of the window is not enough: Qt listens for a shortcut only when its
        // action has been added to a widget.
        window->addAction(action);
        m_actions.append(action);
    }
}

// A linear search that compares names exactly, case included; the first match wins.
QAction *ActionTable::action(QStringView name) const
{
    for (QAction *a : m_actions) {
        if (a->objectName() == name)
            return a;
    }
    return nullptr;
}

QList<std::pair<QString, QAction *>> ActionTable::shortcutActions() const
{
    QList<std::pair<QString, QAction *>> list;
    for (QAction *a : m_actions) {
        // A hidden action is left out of loading and saving alike: it keeps its present shortcut,
        // and a save does not touch its entry. Visibility therefore has to be settled before
        // either call.
        if (a->isVisible())
            list.append({a->property(kHotkeyProperty).toString(), a});
    }
    return list;
}

void ActionTable::loadHotkeys(const IniFile &ini)
{
    for (const auto &[key, action] : shortcutActions()) {
        // The present shortcut, in stored form, is the default of the read, so an action without
        // an entry gets back what it has. On a first load that is the table's value, later
        // whatever was set since.
        const int present = keySequenceToShortcut(action->shortcut());
        // A shortcut is a 16-bit value; anything beyond keeps the present shortcut.
        action->setShortcut(shortcutToKeySequence(ini.readInteger(kHotkeySection, key, present, 0, 0xFFFF)));
    }
}

void ActionTable::saveHotkeys(IniFile &ini) const
{
    // Each listed action gets an entry, changed or not, so after a save the file and no longer the
    // table decides at the next load.
    for (const auto &[key, action] : shortcutActions())
        ini.writeInteger(kHotkeySection, key, keySequenceToShortcut(action->shortcut()));
}

} // namespace lumo
