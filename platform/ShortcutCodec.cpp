/*
 * Converts shortcuts both ways between the stored integer and Qt's key types. Both directions walk
 * the same rows through forEachRow and stop at the first row that fits, so the order of the rows
 * and their Row value decide the result. Decoding looks up the low byte and turns the high bits
 * into modifiers; encoding looks up the Qt key and adds the bits back. The sequence functions wrap
 * the single-chord ones and turn an unknown key into an empty sequence or 0.
 */
#include "platform/ShortcutCodec.h"

#include <array>

namespace lumo {
namespace {

// How a row of the key table takes part in the conversion.
enum class Row {
    Both,   // the virtual key and the Qt key stand for each other
    Keypad, // the Qt key with the keypad modifier
    // Such a chord does not come back as it went in: Shift with Key_Exclam is stored as 0x31 +
    // 0x2000 = 8241, which decodes to Shift with Key_1.
    Alias,  // only towards the stored form: a Qt key that a US layout reports for the shifted key
};

struct KeyRow {
    int vk;
    Qt::Key key;
    Row row;
};

constexpr KeyRow range(int vk, Qt::Key key, Row row = Row::Both)
{
    return {vk, key, row};
}

// The one table between virtual keys and Qt keys. Decoding takes the first Both or Keypad row of a virtual
// key; encoding prefers a Keypad row for keypad keys and falls back to the Both and Alias rows.
constexpr auto kFixedRows = std::to_array<KeyRow>({
    {0x08, Qt::Key_Backspace, Row::Both},
    {0x09, Qt::Key_Tab, Row::Both},
    {0x09, Qt::Key_Backtab, Row::Alias},
    {0x0C, Qt::Key_Clear, Row::Both},
    {0x0D, Qt::Key_Return, Row::Both},
    {0x0D, Qt::Key_Enter, Row::Alias},
    {0x13, Qt::Key_Pause, Row::Both},
    {0x14, Qt::Key_CapsLock, Row::Both},
    {0x1B, Qt::Key_Escape, Row::Both},
    {0x20, Qt::Key_Space, Row::Both},
    {0x21, Qt::Key_PageUp, Row::Both},
    {0x22, Qt::Key_PageDown, Row::Both},
    {0x23, Qt::Key_End, Row::Both},
    {0x24, Qt::Key_Home, Row::Both},
    {0x25, Qt::Key_Left, Row::Both},
    {0x26, Qt::Key_Up, Row::Both},
    {0x27, Qt::Key_Right, Row::Both},
    {0x28, Qt::Key_Down, Row::Both},
    {0x2C, Qt::Key_Print, Row::Both},
    {0x2D, Qt::Key_Insert, Row::Both},
    {0x2E, Qt::Key_Delete, Row::Both},
    {0x5D, Qt::Key_Menu, Row::Both},
    {0x6A, Qt::Key_Asterisk, Row::Keypad},
    {0x6B, Qt::Key_Plus, Row::Keypad},
    {0x6C, Qt::Key_Comma, Row::Keypad},
    {0x6D, Qt::Key_Minus, Row::Keypad},
    {0x6E, Qt::Key_Period, Row::Keypad},
    {0x6F, Qt::Key_Slash, Row::Keypad},
    {0x90, Qt::Key_NumLock, Row::Both},
    {0x91, Qt::Key_ScrollLock, Row::Both},
    {0xBA, Qt::Key_Semicolon, Row::Both},
    {0xBA, Qt::Key_Colon, Row::Alias},
    {0xBB, Qt::Key_Equal, Row::Both},
    {0xBB, Qt::Key_Plus, Row::Alias},
    {0xBC, Qt::Key_Comma, Row::Both},
    {0xBC, Qt::Key_Less, Row::Alias},
    {0xBD, Qt::Key_Minus, Row::Both},
    {0xBD, Qt::Key_Underscore, Row::Alias},
    {0xBE, Qt::Key_Period, Row::Both},
    {0xBE, Qt::Key_Greater, Row::Alias},
    {0xBF, Qt::Key_Slash, Row::Both},
    {0xBF, Qt::Key_Question, Row::Alias},
    {0xC0, Qt::Key_QuoteLeft, Row::Both},
    {0xC0, Qt::Key_AsciiTilde, Row::Alias},
    {0xDB, Qt::Key_BracketLeft, Row::Both},
    {0xDB, Qt::Key_BraceLeft, Row::Alias},
    {0xDC, Qt::Key_Backslash, Row::Both},
    {0xDC, Qt::Key_Bar, Row::Alias},
    {0xDD, Qt::Key_BracketRight, Row::Both},
    {0xDD, Qt::Key_BraceRight, Row::Alias},
    {0xDE, Qt::Key_Apostrophe, Row::Both},
    {0xDE, Qt::Key_QuoteDbl, Row::Alias},
    // Shifted digits of a US layout.
    {0x30, Qt::Key_ParenRight, Row::Alias},
    {0x31, Qt::Key_Exclam, Row::Alias},
    {0x32, Qt::Key_At, Row::Alias},
    {0x33, Qt::Key_NumberSign, Row::Alias},
    {0x34, Qt::Key_Dollar, Row::Alias},
    {0x35, Qt::Key_Percent, Row::Alias},
    {0x36, Qt::Key_AsciiCircum, Row::Alias},
    {0x37, Qt::Key_Ampersand, Row::Alias},
    {0x38, Qt::Key_Asterisk, Row::Alias},
    {0x39, Qt::Key_ParenLeft, Row::Alias},
});

// Contiguous blocks: letters, digits, keypad digits and function keys.
struct KeyBlock {
    int vk;
    Qt::Key key;
    int count;
    Row row;
};

constexpr auto kBlocks = std::to_array<KeyBlock>({
    {0x41, Qt::Key_A, 26, Row::Both},
    {0x30, Qt::Key_0, 10, Row::Both},
    {0x60, Qt::Key_0, 10, Row::Keypad},
    {0x70, Qt::Key_F1, 24, Row::Both},
});

template <typename Visit>
bool forEachRow(Visit visit)
{
    for (const KeyBlock &b : kBlocks) {
        for (int i = 0; i < b.count; ++i) {
            // Counts both codes up together, which relies on Qt numbering these keys
            // consecutively: in the 0x70 block, i = 2 pairs 0x72 with Key_F3.
            if (visit(range(b.vk + i, Qt::Key(b.key + i), b.row)))
                return true;
        }
    }
    for (const KeyRow &r : kFixedRows) {
        if (visit(r))
            return true;
    }
    return false;
}

// Returns 0 when no row fits, so no row may use 0 as its virtual key. The keypad flag separates
// keys that share a Qt key: Key_5 gives 0x65 with it and 0x35 without.
int virtualKeyOf(Qt::Key key, bool keypad)
{
    int found = 0;
    if (keypad) {
        forEachRow([&](const KeyRow &r) {
            if (r.row == Row::Keypad && r.key == key)
                found = r.vk;
            return found != 0;
        });
    }
    // Also reached by keypad chords without a Keypad row. Key_Enter from the keypad ends here as
    // 0x0D, so the keypad modifier is lost when it is stored.
    if (found == 0) {
        forEachRow([&](const KeyRow &r) {
            if (r.row != Row::Keypad && r.key == key)
                found = r.vk;
            return found != 0;
        });
    }
    return found;
}

} // namespace

QKeyCombination shortcutToKeyCombination(int code)
{
    // Bits 8 to 12 pass this check but are ignored below: 0x0141 decodes to plain A, like 0x41.
    if (code <= 0 || code > 0xFFFF)
        return QKeyCombination(Qt::Key_unknown);
    const int vk = code & 0xFF;
    QKeyCombination result(Qt::Key_unknown);
    forEachRow([&](const KeyRow &r) {
        // Alias rows are skipped because they share their virtual key with another row; 0x09 must
        // give Key_Tab, not Key_Backtab.
        if (r.vk != vk || r.row == Row::Alias)
            return false;
        Qt::KeyboardModifiers mods;
        if (r.row == Row::Keypad)
            mods |= Qt::KeypadModifier;
        if (code & kShortcutShift)
            mods |= Qt::ShiftModifier;
        if (code & kShortcutCtrl)
            mods |= Qt::ControlModifier;
        if (code & kShortcutAlt)
            mods |= Qt::AltModifier;
        result = QKeyCombination(mods, r.key);
        return true;
    });
    return result;
}

int keyCombinationToShortcut(QKeyCombination chord)
{
    const Qt::KeyboardModifiers mods = chord.keyboardModifiers();
    if (mods & Qt::MetaModifier)
        return 0;
    // Must pass the keypad flag on, or keypad digits would be stored as the digits of the main
    // row.
    const int vk = virtualKeyOf(chord.key(), mods.testFlag(Qt::KeypadModifier));
    if (vk == 0)
        return 0;
    int code = vk;
    // Qt reports Shift+Tab as Key_Backtab, so Shift is implied even if the modifier is missing.
    // The single condition adds the bit once: 0x09 + 0x2000 = 8201. With Ctrl it becomes 24585.
    if ((mods & Qt::ShiftModifier) || chord.key() == Qt::Key_Backtab)
        code += kShortcutShift;
    if (mods & Qt::ControlModifier)
        code += kShortcutCtrl;
    if (mods & Qt::AltModifier)
        code += kShortcutAlt;
    return code;
}

QKeySequence shortcutToKeySequence(int code)
{
    const QKeyCombination chord = shortcutToKeyCombination(code);
    // Key_unknown is an ordinary key value to QKeySequence, so it has to be caught here for the
    // result to be empty.
    if (chord.key() == Qt::Key_unknown)
        return {};
    return QKeySequence(chord);
}

int keySequenceToShortcut(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return 0;
    // Further chords of a sequence are dropped, since the stored form holds one.
    return keyCombinationToShortcut(sequence[0]);
}

} // namespace lumo
