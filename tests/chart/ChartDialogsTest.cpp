// The chart window's dialogs on their own: the marker setting dialog's range and reference list, the scale
// dialog's bounds and the title dialog's length limit.
#include "MeasurementBuilder.h"
#include "TypeText.h"

#include "chart/CompareDialog.h"
#include "chart/TfPeloScaleFrm.h"
#include "chart/TfPelomarkerSettingFrm.h"
#include "chart/TfPelotitlefrm.h"
#include "chart/TitleFieldValidator.h"
#include "controls/TrFloatSpinEdit.h"
#include "controls/WindowButtons.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace lumo::test;

// One dialog object is refilled by setMode() for marker after marker and read back by getMode(),
// so values left over from an earlier marker would show up in the later checks.
TEST(MarkerSettingDialog, RangeAndReferenceListFollowTheMeasurement)
{
    QTemporaryDir dir;
    MeasurementRecipe sweep;
    sweep.samples = bumpyTrace(11);
    // The sweep length becomes the upper bound of the value box, which is why 120 returns below as
    // MaxValue() and as the clamped position.
    sweep.distance = 120;
    sweep.markers = {{1, 0, 10}, {3, 1, 50, 1}, {4, 0, 60}, {9, 0, 70}};
    auto lv = loadMeasurement(sweep, dir);
    ASSERT_NE(lv, nullptr);
    lv->markers[4].use = false; // off markers are not offered

    TfPelomarkerSettingFrm dialog;
    dialog.setMode(*lv, lv->markers[3].data);
    EXPECT_EQ(dialog.lblVal->text(), QStringLiteral("Distance(m)"));
    EXPECT_DOUBLE_EQ(dialog.seVal->MaxValue(), 120.0);
    EXPECT_DOUBLE_EQ(dialog.seVal->Value(), 50.0);
    EXPECT_TRUE(dialog.cbRef->isEnabled());
    QStringList listed;
    for (int i = 0; i < dialog.cbRef->count(); ++i)
        listed << dialog.cbRef->itemText(i);
    // M3 is missing because it is the marker being edited and M4 because it was switched off,
    // which leaves 1 and 9.
    EXPECT_EQ(listed, (QStringList{"M1", "M9"}));
    EXPECT_EQ(dialog.cbRef->currentText(), QStringLiteral("M1"));

    // Index 1 is the entry M9, so getMode() has to turn the list position into marker number 9;
    // storing the index would give 1.
    dialog.cbRef->setCurrentIndex(1);
    dialog.seVal->setValue(999); // bounded to the sweep
    // A copy takes the edits, so marker 3 of the measurement keeps position 50 and reference 1 for
    // the later steps.
    TLVDataMarker edited = lv->markers[3].data;
    dialog.getMode(edited);
    EXPECT_EQ(edited.reference, 9);
    EXPECT_FLOAT_EQ(edited.domainX, 120.0f);
    EXPECT_EQ(edited.markerType, 1);

    // A normal marker: list disabled, reference untouched.
    dialog.setMode(*lv, lv->markers[1].data);
    EXPECT_FALSE(dialog.cbRef->isEnabled());
    TLVDataMarker normal = lv->markers[1].data;
    const auto reference = normal.reference;
    dialog.getMode(normal);
    EXPECT_EQ(normal.reference, reference);

    // A delta marker whose reference is not listed selects the first entry; no entries gives 1.
    TLVDataMarker stray = lv->markers[3].data;
    stray.reference = 12;
    dialog.setMode(*lv, stray);
    EXPECT_EQ(dialog.cbRef->currentIndex(), 0);
    // Marker 4 is off already, so switching these three off empties the list.
    for (int n : {1, 3, 9})
        lv->markers[n].use = false;
    dialog.setMode(*lv, stray);
    EXPECT_EQ(dialog.cbRef->count(), 0);
    dialog.getMode(stray);
    // The copy went in with reference 12, so the 1 read here is the fallback for an empty list and
    // not a value left alone.
    EXPECT_EQ(stray.reference, 1);
}

// Centre and span come in different units and both end up in MHz: 1500000 kHz is 1500 MHz and
// 1000000000 Hz is 1000 MHz, so the bounds are 1500 - 500 = 1000 and 1500 + 500 = 2000.
TEST(MarkerSettingDialog, FrequencySweepUsesMegahertz)
{
    QTemporaryDir dir;
    MeasurementRecipe sweep;
    sweep.dtfType = 1;
    sweep.samples = {1.2f, 1.4f, 1.1f};
    sweep.centerFreqKHz = 1500000;
    sweep.spanHz = 1000000000;
    sweep.markers = {{2, 0, 1800}};
    auto lv = loadMeasurement(sweep, dir);
    ASSERT_NE(lv, nullptr);
    TfPelomarkerSettingFrm dialog;
    dialog.setMode(*lv, lv->markers[2].data);
    EXPECT_EQ(dialog.lblVal->text(), QStringLiteral("Frequency(MHz)"));
    EXPECT_DOUBLE_EQ(dialog.seVal->MinValue(), 1000.0);
    EXPECT_DOUBLE_EQ(dialog.seVal->MaxValue(), 2000.0);
    EXPECT_DOUBLE_EQ(dialog.seVal->Value(), 1800.0);
}

// Values go in through setValues() and straight back out through values(), so a field that comes
// back different was changed by the bounds of its box.
TEST(ScaleDialog, ReferenceLevelsMayBeNegativeScalesMayNot)
{
    TfPeloScaleFrm dialog;
    lumo::ScaleDialogValues in;
    in.vswrRef = 1.27;
    in.vswrScale = 0.04;
    in.rlRef = -3.25;
    // The one input outside its range: it comes back as 0, while the equally negative rlRef and
    // limit pass unchanged.
    in.rlScale = -2;
    in.limitDraw = true;
    in.limit = -17.5;
    in.legendDraw = false;
    in.markerTableDraw = true;
    dialog.setValues(in);
    const lumo::ScaleDialogValues out = dialog.values();
    EXPECT_DOUBLE_EQ(out.vswrRef, 1.27);
    EXPECT_DOUBLE_EQ(out.vswrScale, 0.04);
    EXPECT_DOUBLE_EQ(out.rlRef, -3.25);
    EXPECT_DOUBLE_EQ(out.rlScale, 0.0);
    EXPECT_TRUE(out.limitDraw);
    EXPECT_DOUBLE_EQ(out.limit, -17.5);
    EXPECT_FALSE(out.legendDraw);
    EXPECT_TRUE(out.markerTableDraw);
}

// Two limits hold at once, 32 characters and 64 bytes of UTF-8, and whichever is reached first
// stops the text. ASCII meets the character limit first, Hangul at three bytes each meets the byte
// limit at 21.
TEST(TitleDialog, TextsAreLimitedTo32CharactersAndTheFileField)
{
    const QString hangul(1, QChar(0xD55C));                      // three bytes in UTF-8
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xA1"); // four bytes, a surrogate pair
    struct Case {
        const char *name;
        QString before; // set from code
        int cursor;     // -1: at the end
        QString typed;
        bool paste;
        QString want;
        int wantCursor;
    };
    // The mixed cases follow from the bytes left. 20 syllables take 60, so four letters fit, or
    // one letter but not the four-byte emoji after it. 18 syllables take 54, so 10 of the 12
    // pasted letters fit and the cursor moves from 5 to 15.
    const Case cases[] = {
        {"32 characters at most", {}, -1, QString(40, 'x'), false, QString(32, 'x'), 32},
        {"30 Hangul syllables typed: 21 fill 63 of 64 bytes",
         {},
         -1,
         hangul.repeated(30),
         false,
         hangul.repeated(21),
         21},
        {"pasted: what fits is kept", {}, -1, hangul.repeated(40), true, hangul.repeated(21), 21},
        {"ASCII after Hangul up to the last byte", hangul.repeated(20), -1, QStringLiteral("abcdef"), false,
         hangul.repeated(20) + QStringLiteral("abcd"), 24},
        {"a full field refuses a character typed in the middle", hangul.repeated(21) + QStringLiteral("a"), 5,
         QStringLiteral("x"), false, hangul.repeated(21) + QStringLiteral("a"), 5},
        {"a paste into the middle keeps what fits", hangul.repeated(18), 5, QStringLiteral("bcdefghijklm"),
         true, hangul.repeated(5) + QStringLiteral("bcdefghijk") + hangul.repeated(13), 15},
        {"characters outside the basic plane are never split", hangul.repeated(20), -1,
         QStringLiteral("a") + emoji, true, hangul.repeated(20) + QStringLiteral("a"), 21},
        {"a text set from code is cut at its end",
         hangul.repeated(20) + QStringLiteral("abcdef"),
         -1,
         {},
         false,
         hangul.repeated(20) + QStringLiteral("abcd"),
         24},
    };
    // A new dialog for each case keeps text and cursor of the previous one out, and both edits run
    // through the same steps because they share the limits.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TfPelotitlefrm dialog;
        for (QLineEdit *edit : {dialog.edTitle, dialog.edSubtitle}) {
            edit->setText(c.before);
            // setText() leaves the cursor at the end, so -1 needs no call.
            if (c.cursor >= 0)
                edit->setCursorPosition(c.cursor);
            // insert() offers the whole text in one edit, as a paste does, so the part that fits
            // has to be cut from the block.
            if (c.paste)
                edit->insert(c.typed);
            else
                typeText(edit, c.typed);
            EXPECT_EQ(edit->text(), c.want);
            EXPECT_EQ(edit->cursorPosition(), c.wantCursor);
            EXPECT_LE(lumo::titleFieldBytes(edit->text()), 64);
        }
    }
}

TEST(TitleDialog, CaptionLengthAndATypicalSubtitleShownWhole)
{
    TfPelotitlefrm dialog;
    EXPECT_EQ(dialog.edSubtitle->maxLength(), 32);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Title 편집"));
    // Shown first, so that the edit has its laid-out size when positions inside it are measured.
    dialog.show();
    for (const QString &text :
         {QStringLiteral("Sector 12 North - Feeder A 1900M"),
          QStringLiteral("Site 7 / Antenna 3 / Band 2 west"), QString(21, QChar(0xD55C))}) {
        SCOPED_TRACE(text.toStdString());
        dialog.edSubtitle->setText(text); // the cursor at the end: the edit scrolls if the text is wider
        QLineEdit *edit = dialog.edSubtitle;
        const int middle = edit->height() / 2;
        // A text wider than the edit would have scrolled left to keep the cursor in view, and the
        // character at the left border would then have a higher index than 0.
        EXPECT_EQ(edit->cursorPositionAt(QPoint(edit->contentsRect().left() + 4, middle)), 0)
            << "the first character is still in view";
        EXPECT_EQ(edit->cursorPositionAt(QPoint(edit->contentsRect().right() - 2, middle)), text.size())
            << "and so is the end";
    }
}

TEST(ChartDialogs, HaveACloseButtonOnly)
{
    TfPelotitlefrm title;
    TfPeloScaleFrm scale;
    TfPelomarkerSettingFrm marker;
    lumo::CompareDialog compare;
    // The list type is spelled out because the four addresses have different types, from which a
    // plain braced list could not deduce a common one.
    for (const QDialog *dialog : std::initializer_list<const QDialog *>{&title, &scale, &marker, &compare})
        EXPECT_TRUE(lumo::hasCloseButtonOnly(dialog)) << dialog->windowTitle().toStdString();
}
