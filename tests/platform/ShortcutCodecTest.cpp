/*
 * Checks the conversion between 16-bit stored shortcut values and Qt key sequences. A table of
 * pairs runs through both directions, then separate cases cover chords that only need storing,
 * values and keys with no counterpart, and sequences of two chords. The last test walks through
 * the whole 16-bit range and needs no table: whatever decodes to a key must encode back to the
 * same value, apart from the unused bits.
 */
#include "platform/ShortcutCodec.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

// The low byte of code is a Windows virtual key; 8192 adds Shift, 16384 Ctrl and 32768 Alt. So
// 16463 is 16384 + 79, and 79 (0x4F) is the O key.
struct CodecCase {
    int code;
    const char *keys; // QKeySequence::PortableText
};

// Stored values and the keys they stand for, both ways.
const CodecCase kRoundTrips[] = {
    {32838, "Alt+F"},
    {32840, "Alt+H"},
    {32845, "Alt+M"},
    {32851, "Alt+S"},
    {16463, "Ctrl+O"},
    {16467, "Ctrl+S"},
    {16451, "Ctrl+C"},
    {16499, "Ctrl+F4"},
    {16464, "Ctrl+P"},
    {32848, "Alt+P"},
    {32805, "Alt+Left"},
    {32807, "Alt+Right"},
    {32817, "Alt+1"},
    {32825, "Alt+9"},
    {32816, "Alt+0"},
    {32846, "Alt+N"},
    {32836, "Alt+D"},
    {32847, "Alt+O"},
    {16461, "Ctrl+M"},
    {32835, "Alt+C"},
    {122, "F11"},
    {123, "F12"},
    {0x70, "F1"},
    {0x87, "F24"},
    {0x41 + 8192, "Shift+A"},
    {0x5A + 16384 + 8192 + 32768, "Ctrl+Alt+Shift+Z"},
    {0x2E, "Del"},
    {0x2D, "Ins"},
    {0x24, "Home"},
    {0x23, "End"},
    {0x21, "PgUp"},
    {0x22, "PgDown"},
    {0x26, "Up"},
    {0x28, "Down"},
    {0x08, "Backspace"},
    {0x09, "Tab"},
    {0x0D, "Return"},
    {0x1B, "Esc"},
    {0x20, "Space"},
    {0xBA, ";"},
    {0xBB, "="},
    {0xBC, ","},
    {0xBD, "-"},
    {0xBE, "."},
    {0xBF, "/"},
    {0xC0, "`"},
    {0xDB, "["},
    {0xDC, "\\"},
    {0xDD, "]"},
    {0xDE, "'"},
    {0x60, "Num+0"},
    {0x69 + 16384, "Ctrl+Num+9"},
    {0x6B, "Num++"},
    {0x6D, "Num+-"},
};

TEST(ShortcutCodec, StoredValuesAndKeysMapBothWays)
{
    for (const CodecCase &c : kRoundTrips) {
        const QKeySequence expected = QKeySequence::fromString(c.keys, QKeySequence::PortableText);
        // A misspelt name would parse to an empty sequence, which would then equal the empty
        // result of an unknown code.
        ASSERT_FALSE(expected.isEmpty()) << c.keys;
        EXPECT_EQ(shortcutToKeySequence(c.code), expected) << c.code << " " << c.keys;
        EXPECT_EQ(keySequenceToShortcut(expected), c.code) << c.keys;
    }
}

TEST(ShortcutCodec, ShiftedSymbolsAndKeypadVariantsStoreTheirVirtualKey)
{
    // What a US keyboard reports while Shift is held, and keypad keys without their own virtual key.
    const struct {
        QKeyCombination chord;
        int code;
    } cases[] = {
        {Qt::ShiftModifier | Qt::Key_Exclam, 0x31 + 8192},
        {Qt::ShiftModifier | Qt::Key_ParenRight, 0x30 + 8192},
        {Qt::ShiftModifier | Qt::Key_Plus, 0xBB + 8192},
        {Qt::ShiftModifier | Qt::Key_Question, 0xBF + 8192},
        {Qt::ShiftModifier | Qt::Key_Backtab, 0x09 + 8192},
        {QKeyCombination(Qt::Key_Backtab), 0x09 + 8192},
        {Qt::KeypadModifier | Qt::Key_Enter, 0x0D},
        {Qt::KeypadModifier | Qt::Key_Left, 0x25},
        {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Asterisk, 0x6A + 16384},
        {Qt::ShiftModifier | Qt::Key_Asterisk, 0x38 + 8192},
    };
    // Shift+! has to store as the 1 key with Shift, 0x31 + 8192 = 8241. The keypad flag decides
    // for the asterisk: 0x6A with it, the 8 key without it. Backtab implies Shift even when no
    // modifier is reported.
    for (const auto &c : cases)
        EXPECT_EQ(keyCombinationToShortcut(c.chord), c.code)
            << QKeySequence(c.chord).toString().toStdString();
}

TEST(ShortcutCodec, ValuesWithoutAKeyGiveNothing)
{
    // 0 means none; values that do not fit 16 bits, and virtual keys the program does not know, are no key.
    for (int code : {0, -1, -32838, 65536, 0x10000 + 0x41, 0x07, 0xFF, 0x8000, 0x2000 + 0x4000})
        EXPECT_TRUE(shortcutToKeySequence(code).isEmpty()) << code;

    // Keys the stored form cannot express store as 0.
    EXPECT_EQ(keySequenceToShortcut(QKeySequence()), 0);
    // The stored form has bits for Shift, Ctrl and Alt only, so a chord with Meta is dropped
    // whole, not stored as a plain A.
    EXPECT_EQ(keySequenceToShortcut(QKeySequence(Qt::MetaModifier | Qt::Key_A)), 0);
    EXPECT_EQ(keySequenceToShortcut(QKeySequence(Qt::Key_VolumeUp)), 0);
    EXPECT_EQ(keySequenceToShortcut(QKeySequence(Qt::Key_Eacute)), 0);
}

TEST(ShortcutCodec, OnlyTheFirstChordOfASequenceIsStored)
{
    const QKeySequence twoChords(Qt::ControlModifier | Qt::Key_K, Qt::ControlModifier | Qt::Key_D);
    EXPECT_EQ(keySequenceToShortcut(twoChords), 0x4B + 16384);
}

TEST(ShortcutCodec, EveryStoredValueWithAKnownKeySurvivesARoundTrip)
{
    int known = 0;
    for (int code = 1; code <= 0xFFFF; ++code) {
        const QKeySequence seq = shortcutToKeySequence(code);
        if (seq.isEmpty())
            continue;
        // The mask keeps the three modifier bits and the key byte: 0x2141 would have to come back
        // as 0x2041.
        ++known;
        // Bits between the key byte and Shift carry nothing and are dropped.
        ASSERT_EQ(keySequenceToShortcut(seq), code & 0xE0FF) << code;
    }
    // Without this the loop would also pass if no value decoded at all.
    EXPECT_GT(known, 0);
}

} // namespace
