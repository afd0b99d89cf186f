/*
 * Builds the scale dialog and carries a ScaleDialogValues into its controls and out again. A
 * caller gets the dialog from instance(), fills it with setValues, and reads values() once the
 * user is done; applying the result to a chart is left to the caller. Because the one instance is
 * reused, its controls keep their last contents until setValues runs again.
 */
#include "chart/TfPeloScaleFrm.h"

#include "chart/ChartAccess.h"
#include "chart/DialogPlacement.h"
#include "chart/LimitEdit.h"
#include "controls/WindowButtons.h"

#include "controls/TrFloatSpinEdit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <limits>

namespace {

constexpr double kMaxValue = 1000000000.0;

TrFloatSpinEdit *newSpinEdit(QWidget *parent, double lo, double hi)
{
    auto *edit = new TrFloatSpinEdit(parent);
    edit->setIncrement(0.01);
    edit->setMinValue(lo);
    edit->setMaxValue(hi);
    return edit;
}

QGroupBox *traceGroup(QWidget *parent, const QString &title, TrFloatSpinEdit *ref, TrFloatSpinEdit *scale)
{
    // The edits arrive as children of the dialog; adding them to the form layout makes the group
    // box their parent.
    auto *group = new QGroupBox(title, parent);
    auto *form = new QFormLayout(group);
    form->addRow(QCoreApplication::translate("TfPeloScaleFrm", "Reference Level"), ref);
    form->addRow(QCoreApplication::translate("TfPeloScaleFrm", "Scale"), scale);
    return group;
}

} // namespace

TfPeloScaleFrm *TfPeloScaleFrm::instance()
{
    return lumo::programDialog<TfPeloScaleFrm>();
}

TfPeloScaleFrm::TfPeloScaleFrm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Scale"));
    lumo::keepCloseButtonOnly(this);
    // Reference levels may be negative (return loss); scales may not.
    seVSWRref = newSpinEdit(this, -kMaxValue, kMaxValue);
    seVSWRScale = newSpinEdit(this, 0, kMaxValue);
    seRLref = newSpinEdit(this, -kMaxValue, kMaxValue);
    seRLScale = newSpinEdit(this, 0, kMaxValue);
    seLimit = newSpinEdit(this, 0, 0);
    lumo::prepareLimitEdit(*seLimit);
    cbLimit = new QCheckBox(tr("Limit"), this);
    cbLengendDraw = new QCheckBox(tr("Information"), this);
    cbMarkerDraw = new QCheckBox(tr("Marker table"), this);

    QDialogButtonBox *buttons = lumo::okCancelButtons(this);

    auto *grid = new QGridLayout;
    grid->addWidget(traceGroup(this, tr(" VSWR "), seVSWRref, seVSWRScale), 0, 0);
    grid->addWidget(traceGroup(this, tr(" RL "), seRLref, seRLScale), 0, 1);
    auto *limitRow = new QHBoxLayout;
    limitRow->addWidget(cbLimit);
    limitRow->addWidget(seLimit, 1);
    grid->addLayout(limitRow, 1, 0);
    auto *flags = new QHBoxLayout;
    flags->addWidget(cbLengendDraw);
    flags->addWidget(cbMarkerDraw);
    grid->addLayout(flags, 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    resize(421, 214);
}

void TfPeloScaleFrm::setValues(const lumo::ScaleDialogValues &v)
{
    seVSWRref->setValue(v.vswrRef);
    seVSWRScale->setValue(v.vswrScale);
    seRLref->setValue(v.rlRef);
    seRLScale->setValue(v.rlScale);
    // The check mark and the number are set separately, so a limit that is not drawn still keeps
    // its value.
    cbLimit->setChecked(v.limitDraw);
    seLimit->setValue(v.limit); // blank for a sweep without a limit
    cbLengendDraw->setChecked(v.legendDraw);
    cbMarkerDraw->setChecked(v.markerTableDraw);
}

lumo::ScaleDialogValues TfPeloScaleFrm::values() const
{
    // Reads the controls as they stand, whether the dialog was accepted or cancelled, so the
    // caller has to look at the dialog's result first.
    lumo::ScaleDialogValues v;
    v.vswrRef = seVSWRref->Value();
    v.vswrScale = seVSWRScale->Value();
    v.rlRef = seRLref->Value();
    v.rlScale = seRLScale->Value();
    v.limitDraw = cbLimit->isChecked();
    // A blank box has no number and gives NaN. Test it with std::isnan, because a NaN compares
    // unequal even to itself.
    v.limit = seLimit->number().value_or(std::numeric_limits<double>::quiet_NaN());
    v.legendDraw = cbLengendDraw->isChecked();
    v.markerTableDraw = cbMarkerDraw->isChecked();
    return v;
}
