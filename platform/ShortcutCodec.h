#pragma once
// Keyboard shortcuts in the 16-bit form that "config.ini" stores: the Windows virtual-key code in the low
// byte plus 8192 for Shift, 16384 for Ctrl and 32768 for Alt, written as a decimal integer (0 = none).
#include <QKeyCombination>
#include <QKeySequence>

namespace lumo {

inline constexpr int kShortcutShift = 0x2000;
inline constexpr int kShortcutCtrl = 0x4000;
inline constexpr int kShortcutAlt = 0x8000;

// The key sequence of a stored shortcut; empty for 0, for values outside 0..65535 and for virtual keys
// this program does not know.
QKeySequence shortcutToKeySequence(int code);

// The stored form of the first chord of a key sequence; 0 when it is empty or cannot be stored (an unknown
// key, or the Meta modifier, which the stored form has no bit for).
int keySequenceToShortcut(const QKeySequence &sequence);

// The same for one chord.
QKeyCombination shortcutToKeyCombination(int code);
int keyCombinationToShortcut(QKeyCombination chord);

} // namespace lumo
