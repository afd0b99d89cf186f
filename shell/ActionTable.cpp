#include "shell/ActionTable.h"

#include "platform/IniFile.h"
#include "platform/ShortcutCodec.h"

#include <QAction>
#include <QWidget>

#include <array>

namespace lumo {
namespace {

const QString kHotkeySection = QStringLiteral("Hotkey");
constexpr int kAlt = kShortcutAlt;
constexpr int kCtrl = kShortcutCtrl;

constexpr auto kActions = std::to_array<ActionSpec>({
    {"acMnutFile", "File Menu", nullptr, "", 0, kAlt + 'F'},
    {"acMnutHome", "Home Menu", nullptr, "", 0, kAlt + 'H'},
    {"actMnuMarker", "Marker Menu", nullptr, "", 0, kAlt + 'M'},
    {"actMnuSetting", "Setting Menu", nullptr, "", 0, kAlt + 'S'},
    {"Action1", "Open", nullptr, "File", 0, kCtrl + 'O'},
    {"actSave", "Save", nullptr, "File", 0, kCtrl + 'S'},
    {"actCopy", "Copy", nullptr, "", 0, kCtrl + 'C'},
    {"WindowCloseAll", "Close All", nullptr, "File", 0, 0},
    {"WindowClose1", "C&lose", "Close", "File", 0, kCtrl + 0x73},
    {"actPrint", "Print", nullptr, "File", 0, kCtrl + 'P'},
    {"actReport", "Report", nullptr, "File", 0, 0},
    {"acPeak", "Peak", nullptr, "Marker", 0, kAlt + 'P'},
    {"acMarkerPrev", "Prev peak", nullptr, "Marker", 0, kAlt + 0x25},
    {"acMarkerNext", "Next peak", nullptr, "Marker", 0, kAlt + 0x27},
    {"acMarker1", "Marker1", nullptr, "Marker", 1, kAlt + '1'},
    {"acMarker2", "Marker2", nullptr, "Marker", 2, kAlt + '2'},
    {"acMarker3", "Marker3", nullptr, "Marker", 3, kAlt + '3'},
    {"acMarker4", "Marker4", nullptr, "Marker", 4, kAlt + '4'},
    {"acMarker5", "Marker5", nullptr, "Marker", 5, kAlt + '5'},
    {"acMarker6", "Marker6", nullptr, "Marker", 6, kAlt + '6'},
    {"acMarker7", "Marker7", nullptr, "Marker", 7, kAlt + '7'},
    {"acMarker8", "Marker8", nullptr, "Marker", 8, kAlt + '8'},
    {"acMarker9", "Marker9", nullptr, "Marker", 9, kAlt + '9'},
    {"acMarker10", "Marker10", nullptr, "Marker", 10, kAlt + '0'},
    {"acMarker11", "Marker11", nullptr, "Marker", 11, 0},
    {"acMarker12", "Marker12", nullptr, "Marker", 12, 0},
    {"acMarker13", "Marker13", nullptr, "Marker", 13, 0},
    {"acMarker14", "Marker14", nullptr, "Marker", 14, 0},
    {"acMarker15", "Marker15", nullptr, "Marker", 15, 0},
    {"acMarkerNormal", "Marker normal", nullptr, "Marker", 0, kAlt + 'N'},
    {"acMarkerDelta", "Marker delta", nullptr, "Marker", 1, kAlt + 'D'},
    {"acMarkerOff", "Marker off", nullptr, "Marker", 2, kAlt + 'O'},
    {"acMarkerSetting", "Marker setting", nullptr, "Marker", 0, kCtrl + 'M'},
    {"acMarkerClear", "Marker all clear", nullptr, "Marker", 0, kAlt + 'C'},
    {"WindowCascade1", "&Cascade", "Cascade", "Setting", 0, 0},
    {"WindowTileHorizontal1", "Tile &Horizontally", "Tile Horizontal", "Setting", 0, 0x7A},
    {"WindowTileVertical1", "&Tile Vertically", "Tile Vertical", "Setting", 0, 0x7B},
    {"actColor", "Color setting", nullptr, "Tools", 0, 0},
    {"acHomeAutoScale", "Auto scale", nullptr, "Home", 0, 0},
    {"acHomeRefLevel", "Reference level", nullptr, "Home", 0, 0},
    {"acHomeScale", "Scale", nullptr, "Home", 1, 0},
    {"acHomeStartDist", "Start distance", nullptr, "Home", 2, 0},
    {"acHomeLimit", "Limit", nullptr, "Home", 3, 0},
    {"acHomeLimitVal", "Limit value", nullptr, "Home", 4, 0},
    {"acHomeInformation", "Information", nullptr, "Home", 5, 0},
    {"acHomeMarkerTable", "Marker table", nullptr, "Home", 6, 0},
    {"acHomeVSWR", "VSWR", nullptr, "Home", 7, 0},
    {"acHomeReturnLoss", "Return loss", nullptr, "Home", 8, 0},
    {"acHomeTitle", "Title", nullptr, "Home", 0, 0},
    {"acMarkerDelta1", "Marker Delta1", nullptr, "Marker", -1, 0},
    {"acMarkerDelta2", "Marker Delta2", nullptr, "Marker", -2, 0},
    {"acMarkerDelta3", "Marker Delta3", nullptr, "Marker", -3, 0},
    {"acMarkerDelta4", "Marker Delta4", nullptr, "Marker", -4, 0},
    {"acMarkerDelta5", "Marker Delta5", nullptr, "Marker", -5, 0},
    {"acMarkerDelta6", "Marker Delta6", nullptr, "Marker", -6, 0},
    {"acMarkerDelta7", "Marker Delta7", nullptr, "Marker", -7, 0},
    {"acMarkerDelta8", "Marker Delta8", nullptr, "Marker", -8, 0},
    {"acMarkerDelta9", "Marker Delta9", nullptr, "Marker", -9, 0},
    {"acMarkerDelta10", "Marker Delta10", nullptr, "Marker", -10, 0},
    {"acMarkerDelta11", "Marker Delta11", nullptr, "Marker", -11, 0},
    {"acMarkerDelta12", "Marker Delta12", nullptr, "Marker", -12, 0},
    {"acMarkerDelta13", "Marker Delta13", nullptr, "Marker", -13, 0},
    {"acMarkerDelta14", "Marker Delta14", nullptr, "Marker", -14, 0},
    {"acMarkerDelta15", "Marker Delta15", nullptr, "Marker", -15, 0},
});

} // namespace

std::span<const ActionSpec> actionSpecs()
{
    return kActions;
}

QString hotkeyName(const QString &caption)
{
    QString name = caption;
    name.remove(QLatin1Char('&'));
    return name;
}

ActionTable::ActionTable(QWidget *window) : QObject(window)
{
    for (const ActionSpec &def : kActions) {
        auto *action = new QAction(QString::fromUtf8(def.caption), window);
        action->setObjectName(QString::fromLatin1(def.name));
        action->setData(def.tag);
        action->setProperty("category", QString::fromUtf8(def.category));
        const QString hint = def.hint ? QString::fromUtf8(def.hint) : hotkeyName(action->text());
        action->setToolTip(hint);
        action->setStatusTip(hint);
        action->setShortcut(shortcutToKeySequence(def.shortcut));
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        m_actions.append(action);
    }
}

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
        if (a->isVisible())
            list.append({hotkeyName(a->text()), a});
    }
    return list;
}

void ActionTable::loadHotkeys(const IniFile &ini)
{
    for (const auto &[key, action] : shortcutActions()) {
        const int present = keySequenceToShortcut(action->shortcut());
        // A shortcut is a 16-bit value; anything beyond keeps the present shortcut.
        action->setShortcut(shortcutToKeySequence(ini.readInteger(kHotkeySection, key, present, 0, 0xFFFF)));
    }
}

void ActionTable::saveHotkeys(IniFile &ini) const
{
    for (const auto &[key, action] : shortcutActions())
        ini.writeInteger(kHotkeySection, key, keySequenceToShortcut(action->shortcut()));
}

} // namespace lumo
