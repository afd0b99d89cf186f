/*
 * Edits a decimal number in a line edit with an up/down button at its right end. The text is the
 * only store of the value: Value() parses it on each call, and setValue() clamps, formats and
 * writes it back. Steps, Enter and the sign toggle all go through setValue(). Typed characters are
 * filtered one by one in keyPressEvent, but typing digits does not check the range; that waits for
 * Enter, a step or the loss of focus.
 */
#include "controls/TrFloatSpinEdit.h"

#include "controls/TrSpinButton.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <cmath>

namespace {

QLocale numberLocale()
{
    QLocale locale;
    // Without group separators the text written holds only characters that acceptsChar also lets
    // the user type: in an English locale 1234.5 is shown as 1234.5, not 1,234.5.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

bool isControlChar(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

std::optional<double> readNumber(const QString &text)
{
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    // Infinity and NaN count as unreadable, so they never reach the arithmetic of the steps.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

TrFloatSpinEdit::TrFloatSpinEdit(QWidget *parent) : QLineEdit(parent), m_button(new TrSpinButton(this))
{
    setText(QStringLiteral("0"));
    setTextMargins(0, 0, kButtonWidth + 2, 0);
    connect(m_button, &TrSpinButton::OnUpClick, this, &TrFloatSpinEdit::stepUp);
    connect(m_button, &TrSpinButton::OnDownClick, this, &TrFloatSpinEdit::stepDown);
    setMinimumHeight(minimumHeight());
    placeButton();
}

QChar TrFloatSpinEdit::decimalSeparator() const
{
    const QString sep = QLocale().decimalPoint();
    return sep.isEmpty() ? QChar('.') : sep.front();
}

double TrFloatSpinEdit::clampValue(double v) const
{
    // Equal bounds mean no limit at all, not a single allowed value.
    if (m_maxValue == m_minValue)
        return v;
    if (v < m_minValue)
        return m_minValue;
    if (v > m_maxValue)
        return m_maxValue;
    return v;
}

double TrFloatSpinEdit::Value() const
{
    // Blank or unreadable text counts as 0; number() is the call that tells it apart from a real
    // zero.
    return number().value_or(0.0);
}

std::optional<double> TrFloatSpinEdit::number() const
{
    return readNumber(text());
}

QString TrFloatSpinEdit::formatValue(double v) const
{
    const QLocale locale = numberLocale();
    // Rounds to three decimals, then trims zeros and a bare separator: 2.500 becomes 2.5 and 3.000
    // becomes 3. A tiny negative such as -0.0004 trims down to -0, which is turned into 0 below.
    QString s = locale.toString(v, 'f', 3);
    const QString sep = locale.decimalPoint();
    const qsizetype dot = s.indexOf(sep);
    if (dot >= 0) {
        qsizetype end = s.size();
        while (end > dot + sep.size() && s.at(end - 1) == QLatin1Char('0'))
            --end;
        if (end == dot + sep.size())
            end = dot;
        s.truncate(end);
    }
    if (s == QStringLiteral("-0"))
        s = QStringLiteral("0");
    return s;
}

void TrFloatSpinEdit::setValue(double v)
{
    const double shown = clampValue(v);
    // NaN passes through clampValue unchanged, as both comparisons fail, and clears the field.
    setText(std::isfinite(shown) ? formatValue(shown) : QString());
}

void TrFloatSpinEdit::setEditorEnabled(bool v)
{
    // This blocks typing only; the arrow keys and the spin button still change the value.
    m_editorEnabled = v;
    setAcceptDrops(v); // dropping text is typing too
}

void TrFloatSpinEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection on X11: only when pasting is allowed.
    if (event->button() == Qt::MiddleButton && (!m_editorEnabled || isReadOnly())) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TrFloatSpinEdit::setIntegerOnly(bool v)
{
    if (m_integerOnly == v)
        return;
    m_integerOnly = v;
    // Truncation goes toward zero, so 2.7 becomes 2 and -2.7 becomes -2. An increment of 0.25
    // would become 0 and make the steps do nothing, so it is raised to 1.
    setValue(std::trunc(Value()));
    m_increment = std::trunc(m_increment);
    if (m_increment == 0)
        m_increment = 1;
}

void TrFloatSpinEdit::stepUp()
{
    if (isReadOnly())
        QApplication::beep();
    else
        setValue(Value() + m_increment);
    // The signal is sent even when the field is read-only or the value did not change.
    emit onSpinButtonClick(this);
}

void TrFloatSpinEdit::stepDown()
{
    if (isReadOnly())
        QApplication::beep();
    else
        setValue(Value() - m_increment);
    emit onSpinButtonClick(this);
}

bool TrFloatSpinEdit::acceptsChar(QChar c) const
{
    const bool control = isControlChar(c);
    if (!m_editorEnabled)
        return control && c != QChar('\b') && c != QChar('\r');
    if (control)
        return c != QChar('\r');
    // isDigit() is also true for digits of other scripts; the second test admits ASCII 0 to 9
    // only.
    if (c.isDigit() && c.unicode() < 0x80)
        return true;
    if (c == QChar('+') || c == QChar('-'))
        return true;
    if (c == decimalSeparator()) {
        // A selection is replaced by the typed character: only the text around it counts.
        QString kept = text();
        if (hasSelectedText())
            kept.remove(selectionStart(), selectedText().size());
        return !m_integerOnly && !kept.contains(c);
    }
    return false;
}

bool TrFloatSpinEdit::handleSign(QChar c)
{
    if (hasSelectedText()) {
        // A sign typed over selected text replaces it, as any typing does, when that leaves the sign in
        // front of the number; the sign toggle is only for a caret without a selection.
        if (selectionStart() == 0)
            return false; // typed normally
        QApplication::beep();
        return true;
    }
    const QString current = text();
    QString rest = current;
    if (rest.startsWith(QChar('-')) || rest.startsWith(QChar('+')))
        rest.remove(0, 1);
    // Minus toggles and plus strips the sign: minus turns 5 into -5 and -5 into 5, plus turns -5
    // into 5.
    QString result = rest;
    if (c == QChar('-') && !current.startsWith(QChar('-')))
        result.prepend(QChar('-'));
    if (cursorPosition() == 0 || result == QStringLiteral("-"))
        return false; // typed normally
    // A result outside the range is dropped, not clamped: with a range of 0 to 10, minus on 5
    // leaves 5, and the key still counts as handled.
    if (const auto v = readNumber(result); v && clampValue(*v) == *v) {
        setValue(*v);
        end(false);
    }
    return true;
}

bool TrFloatSpinEdit::keptBlank() const
{
    return m_allowBlank && text().trimmed().isEmpty();
}

void TrFloatSpinEdit::enterPressed()
{
    if (!keptBlank())
        setValue(Value());
    selectAll();
    emit onSpinButtonClick(this);
}

void TrFloatSpinEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (key == Qt::Key_Up)
            stepUp();
        else
            stepDown();
        event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        enterPressed();
        event->accept();
        return;
    }
    // Has to come before the modifier test below, which would pass these shortcuts to the line
    // edit even with typing switched off.
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
        if (m_editorEnabled && !isReadOnly())
            QLineEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    // Delete can arrive as control character 0x7F, which acceptsChar lets through when typing is
    // off, so it is stopped here by key.
    if (!m_editorEnabled && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(event); // navigation and editing keys, shortcuts
        return;
    }
    const QChar c = typed.front();
    if (!acceptsChar(c)) {
        QApplication::beep();
        event->accept();
        return;
    }
    if ((c == QChar('+') || c == QChar('-')) && handleSign(c)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TrFloatSpinEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed input does not pass through keyPressEvent, so the same ban is needed here.
    if (!m_editorEnabled || isReadOnly()) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TrFloatSpinEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!m_editorEnabled) {
        // The standard actions are recognised by object name, since their texts are translated;
        // copying and selecting stay available.
        for (QAction *a : menu->actions()) {
            const QString name = a->objectName();
            if (name == QLatin1String("edit-cut") || name == QLatin1String("edit-paste") ||
                name == QLatin1String("edit-delete") || name == QLatin1String("edit-undo") ||
                name == QLatin1String("edit-redo"))
                a->setEnabled(false);
        }
    }
    // popup() returns at once, so the menu has to outlive this call and deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TrFloatSpinEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // With the left button held, focus came from a click, which is about to place the caret;
    // selecting everything would get in its way.
    if (m_autoSelect && !(QApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
}

void TrFloatSpinEdit::focusOutEvent(QFocusEvent *event)
{
    const double v = Value();
    // Runs before the base handler, which emits editingFinished, so listeners read a value within
    // the range. Text already in range is left as typed.
    if (clampValue(v) != v && !keptBlank())
        setValue(v);
    QLineEdit::focusOutEvent(event);
}

int TrFloatSpinEdit::minimumHeight() const
{
    const int textHeight = fontMetrics().height();
    const int systemHeight = QFontMetrics(QApplication::font()).height();
    constexpr int border = 1;
    // With a text height of 16 and a system height of 20 this gives 4 + 16 + 4 + 2 = 26.
    return 4 * border + textHeight + std::min(textHeight, systemHeight) / 4 + 2;
}

QSize TrFloatSpinEdit::sizeHint() const
{
    QSize s = QLineEdit::sizeHint();
    s.setHeight(std::max(s.height(), minimumHeight()));
    return s;
}

QSize TrFloatSpinEdit::minimumSizeHint() const
{
    QSize s = QLineEdit::minimumSizeHint();
    s.setHeight(std::max(s.height(), minimumHeight()));
    return s;
}

void TrFloatSpinEdit::placeButton()
{
    if (hasFrame()) {
        const int fw = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        // The button stays inside the frame: with a frame width of 2 and a height of 24 it starts
        // at row 2 and is 20 high.
        m_button->setGeometry(width() - kButtonWidth - fw, fw, kButtonWidth, height() - 2 * fw);
    } else {
        m_button->setGeometry(width() - kButtonWidth, 1, kButtonWidth, height() - 3);
    }
}

void TrFloatSpinEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    if (height() < minimumHeight()) {
        // The nested resize brings a new resize event with enough height, and that one places the
        // button.
        resize(width(), minimumHeight());
        return;
    }
    placeButton();
}

void TrFloatSpinEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        m_button->setEnabled(isEnabled());
    if (event->type() == QEvent::FontChange) {
        setMinimumHeight(minimumHeight());
        placeButton();
    }
}
