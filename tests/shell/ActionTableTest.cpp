/*
 * Checks how the window's actions get, keep and run their keyboard shortcuts. A table starts with
 * default shortcuts; loadHotkeys overrides them from the "Hotkey" section of an IniFile, and
 * saveHotkeys writes them into that object, which reaches the disk only through save(). Both use
 * the names given by shortcutActions, so these must be unique and must not follow the shown
 * caption. Shortcuts are compared as the integer codes the configuration holds.
 */
#include "shell/ActionTable.h"

#include "platform/IniFile.h"
#include "platform/ShortcutCodec.h"
#include "shell/KeyInput.h"

#include <QAction>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace lumo;

namespace {

// The action's shortcut as the number kept in the configuration: a key code plus 0x2000 for Shift,
// 0x4000 for Ctrl and 0x8000 for Alt. Ctrl+P is 0x4000 + 0x50 = 16464, and no shortcut is 0.
int stored(const QAction *a)
{
    return keySequenceToShortcut(a->shortcut());
}

TEST(ActionTable, HotkeyNamesAndDefaultShortcutsNeverCollide)
{
    // Two actions under one "Hotkey" key would overwrite each other's shortcut; two actions with one
    // shortcut make the key ambiguous, so that it runs neither.
    QWidget window;
    ActionTable table(&window);
    QSet<QString> names;
    QSet<int> shortcuts;
    for (const auto &[name, action] : table.shortcutActions()) {
        // Compared in lower case because keys are found in any letter case when loading, so names
        // differing only in case would collide.
        EXPECT_FALSE(names.contains(name.toLower())) << name.toStdString();
        names.insert(name.toLower());
        const int code = stored(action);
        // Any number of actions may go without a shortcut, so 0 is no collision.
        if (code != 0) {
            EXPECT_FALSE(shortcuts.contains(code)) << name.toStdString();
            shortcuts.insert(code);
        }
    }
    // A set drops duplicates, so equal sizes also show that no defined action is left out.
    EXPECT_EQ(names.size(), qsizetype(actionDefinitions().size()));
    EXPECT_TRUE(names.contains("close")) << "the key is the caption without its accelerator mark";
}

TEST(ActionTable, LoadingHotkeysTakesNumbersAndKeepsThePresentShortcutOtherwise)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Hotkey]\n"
            "Open=16464\n"             // Ctrl+P
            "marker delta1=$8031\n"    // any letter case, hexadecimal
            "Marker1=0\n"              // 0: no shortcut
            "Peak=not a number\n"      // keeps Alt+P
            "Close=\n"                 // empty keeps Ctrl+F4
            "Marker all clear=65603\n" // beyond 16 bits keeps Alt+C
            "Marker2=-1\n");           // negative keeps Alt+2
    // Closing flushes the text, which IniFile then reads through the path.
    f.close();

    QWidget window;
    ActionTable table(&window);
    table.loadHotkeys(IniFile(path));

    // The first three take the file's numbers and the other four keep their defaults. For "Marker
    // all clear", 65603 is 65536 + 67: cut to 16 bits it would wrongly become a plain C, so the
    // value has to be refused whole.
    const struct {
        const char *action;
        int code;
    } expected[] = {
        {"Action1", 16464},      {"acMarkerDelta1", 0x8031}, {"acMarker1", 0},     {"acPeak", 32848},
        {"WindowClose1", 16499}, {"acMarkerClear", 32835},   {"acMarker2", 32818},
    };
    for (const auto &e : expected)
        EXPECT_EQ(stored(table.action(QString::fromLatin1(e.action))), e.code) << e.action;
}

TEST(ActionTable, SavedHotkeysLoadBackIntoAFreshTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    const QKeySequence ctrlShiftF(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_F);
    {
        QWidget window;
        ActionTable table(&window);
        table.action(u"acMarker15")->setShortcut(ctrlShiftF);
        // A removed shortcut must be saved as 0 rather than left out, or the default would return
        // on the next load.
        table.action(u"actCopy")->setShortcut(QKeySequence());
        IniFile ini(path);
        table.saveHotkeys(ini);
        ASSERT_TRUE(ini.save()) << ini.errorString().toStdString();
    }
    IniFile ini(path);
    // The fallback of -1 is no code that gets saved, so a missing key cannot pass for a stored
    // one.
    EXPECT_EQ(ini.readInteger("Hotkey", "Marker15", -1), 0x46 + 0x2000 + 0x4000);
    EXPECT_EQ(ini.readInteger("Hotkey", "Copy", -1), 0);
    // Untouched actions are saved as well, here with the default F11 (122).
    EXPECT_EQ(ini.readInteger("Hotkey", "Tile Horizontally", -1), 122);
    EXPECT_EQ(ini.readSection("Hotkey").size(), qsizetype(actionDefinitions().size()));

    // A new table begins with the defaults again, so the changed shortcuts can only come from the
    // file.
    QWidget window;
    ActionTable table(&window);
    table.loadHotkeys(ini);
    EXPECT_EQ(table.action(u"acMarker15")->shortcut(), ctrlShiftF);
    EXPECT_TRUE(table.action(u"actCopy")->shortcut().isEmpty());
}

// A translated caption changes what the menus show, never the key a shortcut is kept under: a configuration
// written in one language keeps its shortcuts in another.
TEST(ActionTable, HotkeyKeysStayTheTablesCaptionsWhenTheShownCaptionChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    QWidget window;
    ActionTable table(&window);
    table.action(u"Action1")->setText(QStringLiteral("\u00d6ffnen"));
    table.action(u"WindowClose1")->setText(QStringLiteral("&Schlie\u00dfen"));
    const auto keys = table.shortcutActions();
    // Finds the key an action is kept under by its object name, which setText leaves alone; an
    // unknown name gives an empty string.
    const auto keyOf = [&keys](QStringView name) {
        for (const auto &[key, action] : keys)
            if (action->objectName() == name)
                return key;
        return QString();
    };
    EXPECT_EQ(keyOf(u"Action1"), QStringLiteral("Open"));
    EXPECT_EQ(keyOf(u"WindowClose1"), QStringLiteral("Close"));

    IniFile ini(path);
    table.saveHotkeys(ini);
    EXPECT_EQ(ini.readInteger("Hotkey", "Open", -1), stored(table.action(u"Action1")));
    EXPECT_FALSE(ini.valueExists("Hotkey", QStringLiteral("\u00d6ffnen")));
    // Shift+Q, 0x2051, under the untranslated key must reach the action whose caption is now
    // German.
    ini.writeInteger("Hotkey", "Close", 0x2000 + 'Q');
    table.loadHotkeys(ini);
    EXPECT_EQ(stored(table.action(u"WindowClose1")), 0x2000 + 'Q');
}

TEST(ActionTable, ShortcutsRunTheirActionInTheWindow)
{
    QWidget window;
    ActionTable table(&window);
    window.show();
    // A shortcut of a window fires only while that window is active, so it is made active before
    // the keys are pressed.
    QApplication::setActiveWindow(&window);

    int marker3 = 0;
    int tile = 0;
    QObject::connect(table.action(u"acMarker3"), &QAction::triggered, [&] { ++marker3; });
    QObject::connect(table.action(u"WindowTileVertical1"), &QAction::triggered, [&] { ++tile; });
    test::pressKey(&window, Qt::Key_3, Qt::AltModifier);
    test::pressKey(&window, Qt::Key_F12);
    EXPECT_EQ(marker3, 1);
    EXPECT_EQ(tile, 1);
    // The data tells which marker an action is for: positive for a marker, negative for a delta
    // marker.
    EXPECT_EQ(table.action(u"acMarker3")->data().toInt(), 3);
    EXPECT_EQ(table.action(u"acMarkerDelta7")->data().toInt(), -7);
}

} // namespace
