// The colour button (palette, "Default", "Custom", change reports) and the key capture box (the stored
// shortcut form of what is typed).
#include "controls/TColorPickerButton.h"
#include "controls/THotKeyEdit.h"
#include "platform/ShortcutCodec.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kShift = lumo::kShortcutShift;
constexpr int kCtrl = lumo::kShortcutCtrl;
constexpr int kAlt = lumo::kShortcutAlt;

void clickEntry(TColorPickerButton &button, QWidget *(TColorPalettePopup::*entry)() const)
{
    button.showPalette();
    ASSERT_NE(button.popup(), nullptr);
    auto *target = qobject_cast<QAbstractButton *>((button.popup()->*entry)());
    ASSERT_NE(target, nullptr);
    target->click();
    QApplication::processEvents();
}

// Sends a key press (and release) to the box; answers whether the box took the press.
bool type(THotKeyEdit &edit, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(&edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(&edit, &release);
    return press.isAccepted();
}

} // namespace

TEST(ColorPickerButton, PaletteEntriesSelectAndReportOnlyRealChanges)
{
    TColorPickerButton button;
    button.setSelectionColor(0x0000FF);
    button.setDefaultColor(0x123456);
    std::optional<QColor> customAnswer;
    int asked = 0;
    button.setCustomColorChooser([&](const QColor &present, QWidget *) {
        ++asked;
        EXPECT_EQ(present, QColor(255, 0, 0)); // the present colour, red
        return customAnswer;
    });
    int changes = 0;
    QObject::connect(&button, &TColorPickerButton::OnChange, [&] { ++changes; });

    const int navy = 5; // 0x800000: #000080
    button.showPalette();
    ASSERT_NE(button.popup(), nullptr);
    qobject_cast<QAbstractButton *>(button.popup()->swatch(navy))->click();
    QApplication::processEvents();
    EXPECT_EQ(button.SelectionColor(), TColorPickerButton::paletteColors()[navy]);
    EXPECT_EQ(button.SelectionColor(), 0x800000u);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(button.popup(), nullptr); // a choice closes the palette

    // The same colour again is no change.
    button.showPalette();
    qobject_cast<QAbstractButton *>(button.popup()->swatch(navy))->click();
    EXPECT_EQ(changes, 1);

    clickEntry(button, &TColorPalettePopup::defaultEntry);
    EXPECT_EQ(button.SelectionColor(), 0x123456u);
    EXPECT_EQ(changes, 2);

    // "Custom": a cancelled dialog changes nothing; a chosen colour is taken as 0x00BBGGRR.
    button.setSelectionColor(0x0000FF);
    clickEntry(button, &TColorPalettePopup::customEntry);
    EXPECT_EQ(button.SelectionColor(), 0x0000FFu);
    EXPECT_EQ(changes, 2);
    customAnswer = QColor(0x11, 0x22, 0x33);
    clickEntry(button, &TColorPalettePopup::customEntry);
    EXPECT_EQ(button.SelectionColor(), 0x332211u);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(asked, 2);

    // Setting the colour from code reports nothing.
    button.setSelectionColor(0);
    EXPECT_EQ(changes, 3);
}

TEST(ColorPickerButton, ShowsItsColourOnTheFaceAndInThePreviewStrip)
{
    TColorPickerButton button;
    button.setSelectionColor(0x00FF00); // green
    button.resize(button.sizeHint());
    EXPECT_EQ(button.sizeHint().height(), 22 + 2 + button.PreviewHeight());
    const QImage image = button.grab().toImage();
    const QColor green(0, 255, 0);
    EXPECT_EQ(image.pixelColor(image.width() / 2 - 6, 11), green);                     // the face
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 3), green);         // the strip
    EXPECT_NE(image.pixelColor(image.width() / 2, image.height() - 6 - 2 - 1), green); // between them
}

TEST(HotKeyEdit, TypedCombinationsGiveTheStoredForm)
{
    struct Case {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int expected;
    };
    const Case cases[] = {
        {"Ctrl+Shift+O", Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, 24655},
        {"Alt+A", Qt::Key_A, Qt::AltModifier, kAlt + 'A'},
        {"F11 alone", Qt::Key_F11, Qt::NoModifier, 0x7A},
        {"Alt+Left", Qt::Key_Left, Qt::AltModifier, kAlt + 0x25},
        {"Shift+1 as a US layout reports it", Qt::Key_Exclam, Qt::ShiftModifier, kShift + '1'},
        {"Ctrl+Alt+Delete", Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier, kCtrl + kAlt + 0x2E},
        {"Backspace empties", Qt::Key_Backspace, Qt::NoModifier, 0},
        {"Delete empties", Qt::Key_Delete, Qt::NoModifier, 0},
        {"a lone modifier keeps the value", Qt::Key_Control, Qt::ControlModifier, 16463},
        {"a key the stored form cannot hold keeps the value", Qt::Key_LaunchMail, Qt::ControlModifier, 16463},
        {"Meta has no bit: refused", Qt::Key_K, Qt::MetaModifier, 16463},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        THotKeyEdit edit;
        edit.setHotKey(16463); // Ctrl+O
        int changes = 0;
        QObject::connect(&edit, &THotKeyEdit::OnChange, [&] { ++changes; });
        type(edit, c.key, c.mods);
        EXPECT_EQ(edit.HotKey(), c.expected);
        EXPECT_EQ(edit.keySequence(), lumo::shortcutToKeySequence(c.expected));
        EXPECT_EQ(changes, c.expected == 16463 ? 0 : 1);
    }
}

TEST(HotKeyEdit, DialogKeysPassAndTheClearButtonEmpties)
{
    THotKeyEdit edit;
    edit.setHotKey(kCtrl + 'S');
    int changes = 0;
    QObject::connect(&edit, &THotKeyEdit::OnChange, [&] { ++changes; });
    // Plain Escape and Enter are the dialog's: the box does not take them.
    EXPECT_FALSE(type(edit, Qt::Key_Escape));
    EXPECT_FALSE(type(edit, Qt::Key_Return));
    EXPECT_EQ(edit.HotKey(), kCtrl + 'S');
    // With a modifier they are shortcuts like any other key.
    EXPECT_TRUE(type(edit, Qt::Key_Escape, Qt::ShiftModifier));
    EXPECT_EQ(edit.HotKey(), kShift + 0x1B);
    EXPECT_EQ(changes, 1);

    // The clear button of the box empties its inner line edit.
    auto *line = edit.findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    line->clear();
    EXPECT_EQ(edit.HotKey(), 0);
    EXPECT_EQ(changes, 2);
    // Setting from code reports nothing.
    edit.setHotKey(kAlt + 'A');
    EXPECT_EQ(changes, 2);
}
