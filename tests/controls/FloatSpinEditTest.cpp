// The float spin edit: formatting, limits, the character filter with sign toggling, Enter, stepping, leaving.
#include "controls/PointerInput.h"
#include "controls/TrFloatSpinEdit.h"
#include "controls/TrSpinButton.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QLocale>
#include <QStyle>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>

using namespace lumo::test;

namespace {

std::unique_ptr<TrFloatSpinEdit> makeEdit(double minValue, double maxValue, const QString &text)
{
    auto edit = std::make_unique<TrFloatSpinEdit>();
    edit->setMinValue(minValue);
    edit->setMaxValue(maxValue);
    edit->setText(text);
    edit->resize(120, 24);
    edit->show();
    return edit;
}

int spinClicks(TrFloatSpinEdit *edit, int *counter)
{
    QObject::connect(edit, &TrFloatSpinEdit::onSpinButtonClick, edit,
                     [counter](TrFloatSpinEdit *) { ++*counter; });
    return 0;
}

} // namespace

TEST(FloatSpinEdit, NewControlShowsZeroAndDefaults)
{
    TrFloatSpinEdit edit;
    EXPECT_EQ(edit.text(), "0");
    EXPECT_EQ(edit.Value(), 0);
    EXPECT_EQ(edit.Increment(), 0.5);
    EXPECT_TRUE(edit.EditorEnabled());
    EXPECT_FALSE(edit.IntegerOnly());
    EXPECT_EQ(edit.Button()->width(), 15);
}

TEST(FloatSpinEdit, ValueIsClampedAndShownWithAtMostThreeDecimals)
{
    struct Case {
        double minValue, maxValue, value;
        const char *shown;
    };
    const Case cases[] = {
        {0, 0, 0.5, "0.5"},
        {0, 0, 2, "2"},
        {0, 0, 1.23456, "1.235"},
        {0, 0, -0.0001, "0"},
        {0, 0, 1234567.25, "1234567.25"},
        {0, 1e9, -5, "0"},
        {0, 10, 12, "10"},
        {-3, 3, -2.5, "-2.5"},
    };
    for (const Case &c : cases) {
        auto edit = makeEdit(c.minValue, c.maxValue, "0");
        edit->setValue(c.value);
        EXPECT_EQ(edit->text(), c.shown) << c.value;
    }
}

TEST(FloatSpinEdit, ReadsTheLocaleFormAndTextThatIsNoNumberAsZero)
{
    auto edit = makeEdit(0, 0, "12.75");
    EXPECT_EQ(edit->Value(), 12.75);
    edit->setText("abc");
    EXPECT_EQ(edit->Value(), 0);

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    edit->setText("3,5");
    EXPECT_EQ(edit->Value(), 3.5);
    edit->setValue(0.25);
    EXPECT_EQ(edit->text(), "0,25");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(FloatSpinEdit, MinusTogglesTheSignWhenTheResultIsInRange)
{
    struct Case {
        double minValue, maxValue;
        const char *before;
        int caret;
        QChar typed;
        const char *after;
        int caretAfter;
    };
    const Case cases[] = {
        {0, 1e9, "12", 1, '-', "12", 1},     // -12 is out of range: consumed, nothing changes
        {0, 0, "12", 2, '-', "-12", 3},      // no limits: the sign toggles, caret to the end
        {0, 0, "-12", 3, '-', "12", 2},      // and back
        {0, 0, "-12", 3, '+', "12", 2},      // "+" removes the sign
        {0, 0, "12", 0, '-', "-12", 1},      // caret at the start: typed normally
        {0, 0, "", 0, '-', "-", 1},          // "-" alone: typed normally
        {-10, 10, "5.5", 1, '-', "-5.5", 4}, // in range
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.before << " caret " << c.caret << " typed " << c.typed.toLatin1());
        auto edit = makeEdit(c.minValue, c.maxValue, c.before);
        edit->setCursorPosition(c.caret);
        typeChar(edit.get(), c.typed);
        EXPECT_EQ(edit->text(), c.after);
        EXPECT_EQ(edit->cursorPosition(), c.caretAfter);
    }
}

// Typing over a selection replaces it, as in any edit box: a sign starts a new number ("-25" selected, then
// "-30" typed, is -30, not 25 with "30" appended), and a decimal separator is refused only when the text
// left around the selection already has one. A sign that would land inside the number is refused.
TEST(FloatSpinEdit, TypingOverASelectionReplacesIt)
{
    struct Case {
        double minValue, maxValue;
        const char *before;
        int selStart, selLength;
        const char *typed;
        const char *afterEnter;
    };
    const Case cases[] = {
        {0, 0, "-25", 0, 3, "-30", "-30"},       // all selected: a new negative number
        {-120, 0, "-25", 0, 3, "-30", "-30"},    // the same within limits
        {-100, 100, "25", 0, 2, "-7.5", "-7.5"}, // a positive one made negative by typing
        {0, 0, "-25", 0, 3, "+7", "7"},          // "+" starts a new number too
        {0, 0, "-25", 0, 2, "-", "-5"},          // a selection at the start is replaced by the sign
        {0, 0, "-25", 1, 2, "-", "-25"},         // a sign inside the number: refused
        {0, 0, "12.5", 0, 4, ".25", "0.25"},     // the separator replaces a selection that holds one
        {0, 0, "1.5", 1, 2, ".2", "1.2"},        // and a part of the text that holds it
        {0, 0, "1.5", 0, 1, ".", "1.5"},         // but not when the rest of the text keeps one
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.before << " selected " << c.selStart << "+" << c.selLength << " typed " << c.typed);
        auto edit = makeEdit(c.minValue, c.maxValue, c.before);
        edit->setSelection(c.selStart, c.selLength);
        for (const QChar ch : QString::fromLatin1(c.typed))
            typeChar(edit.get(), ch);
        typeKey(edit.get(), Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(edit->text(), c.afterEnter);
    }
}

// Enter selects the whole text, so the next number typed replaces the one just entered.
TEST(FloatSpinEdit, ANumberTypedAfterEnterReplacesTheEnteredOne)
{
    auto edit = makeEdit(0, 0, "");
    for (const char *typed : {"-25", "-30", "12.5", ".5"}) {
        for (const QChar ch : QString::fromLatin1(typed))
            typeChar(edit.get(), ch);
        typeKey(edit.get(), Qt::Key_Return, QStringLiteral("\r"));
    }
    EXPECT_EQ(edit->text(), "0.5");
    EXPECT_EQ(edit->Value(), 0.5);
}

TEST(FloatSpinEdit, CharacterFilter)
{
    auto edit = makeEdit(0, 0, "1.5");
    edit->setCursorPosition(3);
    typeChar(edit.get(), '.'); // a second separator
    typeChar(edit.get(), 'x');
    typeChar(edit.get(), '7');
    EXPECT_EQ(edit->text(), "1.57");

    edit->setText("15");
    edit->setIntegerOnly(true);
    edit->setCursorPosition(2);
    typeChar(edit.get(), '.');
    EXPECT_EQ(edit->text(), "15");

    edit->setEditorEnabled(false);
    typeChar(edit.get(), '3');
    typeKey(edit.get(), Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(edit->text(), "15");
    EXPECT_FALSE(edit->acceptsChar('\b'));
    EXPECT_TRUE(edit->acceptsChar(QChar(0x03))); // copy (Ctrl+C) stays possible
}

TEST(FloatSpinEdit, EnterRewritesSelectsAndReportsOnce)
{
    auto edit = makeEdit(0, 100, "7.0000");
    int clicks = 0;
    spinClicks(edit.get(), &clicks);
    typeKey(edit.get(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(edit->text(), "7");
    EXPECT_EQ(edit->selectedText(), "7");
    EXPECT_EQ(clicks, 1);

    edit->setText("250");
    typeKey(edit.get(), Qt::Key_Enter, QStringLiteral("\r"));
    EXPECT_EQ(edit->text(), "100");
    EXPECT_EQ(clicks, 2);
}

TEST(FloatSpinEdit, StepsByIncrementWithKeysAndButtonsWithinLimits)
{
    auto edit = makeEdit(0, 1, "0.5");
    edit->setIncrement(0.3);
    int clicks = 0;
    spinClicks(edit.get(), &clicks);
    typeKey(edit.get(), Qt::Key_Up);
    EXPECT_EQ(edit->text(), "0.8");
    typeKey(edit.get(), Qt::Key_Up);
    EXPECT_EQ(edit->text(), "1");
    edit->Button()->downButton()->click();
    EXPECT_EQ(edit->text(), "0.7");
    edit->Button()->upButton()->click();
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(clicks, 4);

    edit->setReadOnly(true); // a beep, no change, still reported
    typeKey(edit.get(), Qt::Key_Down);
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(clicks, 5);
}

TEST(FloatSpinEdit, LeavingClampsOnlyAnOutOfRangeValue)
{
    auto edit = makeEdit(0, 10, "7.50");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit.get(), &out);
    EXPECT_EQ(edit->text(), "7.50");
    edit->setText("-3");
    QApplication::sendEvent(edit.get(), &out);
    EXPECT_EQ(edit->text(), "0");
}

// A value that is no number (a sweep without a limit) shows as a blank box, never as "nan"; a box that
// allows it stays blank on Enter and on leaving, where an ordinary box writes the value 0 (or the limit).
TEST(FloatSpinEdit, NotANumberShowsBlankAndABlankBoxMayStayBlank)
{
    for (double v : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        auto edit = makeEdit(0, 0, "5");
        edit->setValue(v);
        EXPECT_EQ(edit->text(), QString()) << v;
        EXPECT_EQ(edit->number(), std::nullopt);
        EXPECT_EQ(edit->Value(), 0);
    }
    const struct {
        bool allowBlank;
        const char *afterEnter;
        const char *afterLeaving; // limits 1..10: 0 is clamped
    } cases[] = {{false, "1", "1"}, {true, "", ""}};
    for (const auto &c : cases) {
        auto edit = makeEdit(1, 10, "");
        edit->setAllowBlank(c.allowBlank);
        int clicks = 0;
        spinClicks(edit.get(), &clicks);
        typeKey(edit.get(), Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(edit->text(), c.afterEnter) << c.allowBlank;
        EXPECT_EQ(clicks, 1);
        edit->clear();
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit.get(), &out);
        EXPECT_EQ(edit->text(), c.afterLeaving) << c.allowBlank;
        typeKey(edit.get(), Qt::Key_Up);
        EXPECT_EQ(edit->number(), std::optional<double>(c.allowBlank ? 1.0 : 1.5))
            << "a step from a blank box starts at 0 (clamped to 1)";
    }
}

TEST(FloatSpinEdit, IntegerOnlyTruncatesValueAndIncrement)
{
    auto edit = makeEdit(0, 0, "-2.7");
    edit->setIncrement(0.5);
    edit->setIntegerOnly(true);
    EXPECT_EQ(edit->text(), "-2");
    EXPECT_EQ(edit->Increment(), 1);
    edit->setIntegerOnly(false);
    edit->setIncrement(2.9);
    edit->setIntegerOnly(true);
    EXPECT_EQ(edit->Increment(), 2);
}

TEST(FloatSpinEdit, HeightNeverBelowTheTextHeightAndArrowsFollowEnabled)
{
    auto edit = makeEdit(0, 0, "1");
    edit->resize(120, 5);
    EXPECT_GE(edit->height(), edit->fontMetrics().height() + 6);
    edit->setEnabled(false);
    EXPECT_FALSE(edit->Button()->isEnabled());
    edit->setEnabled(true);
    EXPECT_TRUE(edit->Button()->isEnabled());
    EXPECT_EQ(edit->Button()->geometry().right(),
              edit->width() - 1 -
                  (edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0));
}

TEST(FloatSpinEdit, PasteAndCutOnlyWhileTheEditorIsEnabled)
{
    QApplication::clipboard()->setText(QStringLiteral("42"));
    auto edit = makeEdit(0, 0, "7");
    edit->setEditorEnabled(false);
    edit->selectAll();
    typeKey(edit.get(), Qt::Key_V, QString(), Qt::ControlModifier);
    typeKey(edit.get(), Qt::Key_X, QString(), Qt::ControlModifier);
    typeKey(edit.get(), Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "7");
    edit->setEditorEnabled(true);
    edit->selectAll();
    typeKey(edit.get(), Qt::Key_V, QString(), Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "42");
}
