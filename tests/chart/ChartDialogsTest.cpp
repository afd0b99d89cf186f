// The chart window's dialogs on their own: the marker setting dialog's range and reference list, the scale
// dialog's bounds and the title dialog's length limit.
#include "MeasurementBuilder.h"

#include "chart/TfPeloScaleFrm.h"
#include "chart/TfPelomarkerSettingFrm.h"
#include "chart/TfPelotitlefrm.h"
#include "controls/TrFloatSpinEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace lumo::test;

TEST(MarkerSettingDialog, RangeAndReferenceListFollowTheMeasurement)
{
    QTemporaryDir dir;
    MeasurementSpec sweep;
    sweep.samples = bumpyTrace(11);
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
    EXPECT_EQ(listed, (QStringList{"M1", "M9"}));
    EXPECT_EQ(dialog.cbRef->currentText(), QStringLiteral("M1"));

    dialog.cbRef->setCurrentIndex(1);
    dialog.seVal->setValue(999); // bounded to the sweep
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
    for (int n : {1, 3, 9})
        lv->markers[n].use = false;
    dialog.setMode(*lv, stray);
    EXPECT_EQ(dialog.cbRef->count(), 0);
    dialog.getMode(stray);
    EXPECT_EQ(stray.reference, 1);
}

TEST(MarkerSettingDialog, FrequencySweepUsesMegahertz)
{
    QTemporaryDir dir;
    MeasurementSpec sweep;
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

TEST(ScaleDialog, ReferenceLevelsMayBeNegativeScalesMayNot)
{
    TfPeloScaleFrm dialog;
    lumo::ScaleDialogValues in;
    in.vswrRef = 1.27;
    in.vswrScale = 0.04;
    in.rlRef = -3.25;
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

TEST(TitleDialog, TextsAreLimitedTo32Characters)
{
    TfPelotitlefrm dialog;
    dialog.edTitle->setFocus();
    dialog.edTitle->insert(QString(40, QChar(0xD55C))); // Hangul syllables, typed
    EXPECT_EQ(dialog.edTitle->text().size(), 32);
    EXPECT_EQ(dialog.edSubtitle->maxLength(), 32);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Title 편집"));
}
