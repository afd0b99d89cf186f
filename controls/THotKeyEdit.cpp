#include "controls/THotKeyEdit.h"

#include "platform/ShortcutCodec.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier;

// A key that the dialog around the box keeps: plain Tab, Escape and Enter.
bool belongsToDialog(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return !(event->modifiers() & Qt::ShiftModifier);
    default:
        return false;
    }
}

} // namespace

THotKeyEdit::THotKeyEdit(QWidget *parent) : QKeySequenceEdit(parent)
{
    setClearButtonEnabled(true);
    // The clear button empties the text of the inner line edit.
    const auto cleared = [this](const QString &text) {
        if (!m_setting && text.isEmpty() && m_hotKey != 0)
            userSet(0);
    };
    if (auto *line = findChild<QLineEdit *>())
        connect(line, &QLineEdit::textChanged, this, cleared);
    connect(this, &QKeySequenceEdit::keySequenceChanged, this,
            [cleared](const QKeySequence &sequence) { cleared(sequence.toString()); });
}

void THotKeyEdit::setHotKey(int code)
{
    const QKeySequence sequence = lumo::shortcutToKeySequence(code);
    m_hotKey = sequence.isEmpty() ? 0 : code;
    m_setting = true;
    setKeySequence(sequence);
    m_setting = false;
}

void THotKeyEdit::userSet(int code)
{
    if (code == m_hotKey) {
        setHotKey(code); // shows the value again after a refused key
        return;
    }
    setHotKey(code);
    emit OnChange(this);
}

bool THotKeyEdit::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (belongsToDialog(key)) {
            if (event->type() == QEvent::ShortcutOverride)
                return false;
            return QWidget::event(event); // Tab moves the focus; Escape and Enter reach the dialog
        }
    }
    return QKeySequenceEdit::event(event);
}

void THotKeyEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (belongsToDialog(event)) {
        event->ignore();
        return;
    }
    event->accept();
    if (isModifierKey(key))
        return;
    const Qt::KeyboardModifiers mods = event->modifiers() & kChordModifiers;
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && (mods & ~Qt::KeypadModifier) == 0) {
        userSet(0);
        return;
    }
    const int code = lumo::keyCombinationToShortcut(QKeyCombination(mods, Qt::Key(key)));
    if (code == 0)
        return; // the stored form cannot hold it
    userSet(code);
}

void THotKeyEdit::keyReleaseEvent(QKeyEvent *event)
{
    // Nothing is being recorded; the combination is complete with its key press.
    event->accept();
}
