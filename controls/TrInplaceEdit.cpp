/*
 * Filters typed characters by cell kind before the line edit sees them, and reports closing keys
 * and focus loss through signals. keyPressEvent looks for a closing key first, then asks
 * gridEditAcceptsChar for the three numeric kinds; what passes goes on to QLineEdit, which also
 * runs the inline completion.
 */
#include "controls/TrInplaceEdit.h"
#include "controls/InplaceCloseKey.h"
#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>

namespace lumo {

bool gridEditAcceptsChar(TrGridDataCellType kind, QChar ch, const QString &text, QChar decimalPoint)
{
    if (ch == QChar(8) || ch == QChar(13) || ch == QChar(27))
        return true;
    switch (kind) {
    case gdctEditboxNumeric:
        return ch.isDigit();
    case gdctEditboxInt:
        return ch.isDigit() || (ch == QLatin1Char('-') && text.isEmpty());
    case gdctEditboxFloat:
        if (ch.isDigit() || (ch == QLatin1Char('-') && text.isEmpty()))
            return true;
        // With a comma as decimalPoint, "3" takes a comma, "3,1" refuses a second one, and a dot
        // is refused in both.
        return ch == decimalPoint && !text.contains(decimalPoint);
    default:
        return true; // plain edit boxes take any character
    }
}

} // namespace lumo

namespace {

bool isFilteredKind(TrGridDataCellType kind)
{
    return kind == gdctEditboxNumeric || kind == gdctEditboxInt || kind == gdctEditboxFloat;
}

} // namespace

TrInplaceEdit::TrInplaceEdit(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
}

void TrInplaceEdit::setCompletionItems(const QStringList &items)
{
    m_items = items;
    if (items.isEmpty()) {
        // setCompleter deletes the previous completer when this box is its parent, here and below,
        // so m_completer needs no delete of its own.
        setCompleter(nullptr);
        m_completer = nullptr;
        return;
    }
    m_completer = new QCompleter(items, this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setCompletionMode(QCompleter::InlineCompletion);
    setCompleter(m_completer);
}

void TrInplaceEdit::keyPressEvent(QKeyEvent *event)
{
    if (const std::optional<bool> keep = lumo::inplaceCloseKey(event)) {
        emit closeRequested(*keep);
        return;
    }
    const QString typed = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // A single printable character is checked; control characters and combinations with Ctrl, Alt
    // or Meta go to the base class, so editing keys and shortcuts keep working.
    if (isFilteredKind(m_kind) && typed.size() == 1 && typed[0].isPrint() && !shortcut &&
        !lumo::gridEditAcceptsChar(m_kind, typed[0], text(), locale().decimalPoint().at(0))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TrInplaceEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return; // the completion list took the focus for a moment
    emit focusLeft();
}
