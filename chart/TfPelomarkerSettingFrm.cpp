/*
 * Carries the settings of one marker into a dialog and back. setMode loads the position, its range
 * and the possible references from the sweep, and getMode writes the edited values into the
 * caller's marker. setMode has to run first, because it fills the reference list and sets m_delta,
 * on which getMode relies. The instance is shared, so both hold the state of the last marker
 * loaded.
 */
#include "chart/TfPelomarkerSettingFrm.h"

#include "chart/ChartAccess.h"
#include "chart/DialogPlacement.h"
#include "chart/MarkerCaption.h"
#include "controls/WindowButtons.h"

#include "controls/TrFloatSpinEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

TfPelomarkerSettingFrm *TfPelomarkerSettingFrm::instance()
{
    return lumo::programDialog<TfPelomarkerSettingFrm>();
}

TfPelomarkerSettingFrm::TfPelomarkerSettingFrm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Marker"));
    lumo::keepCloseButtonOnly(this);
    lblVal = new QLabel(tr("Freq"), this);
    seVal = new TrFloatSpinEdit(this);
    seVal->setIncrement(0.5);
    lblRef = new QLabel(tr("Reference"), this);
    cbRef = new QComboBox(this);

    QDialogButtonBox *buttons = lumo::okCancelButtons(this);

    auto *form = new QFormLayout(this);
    form->addRow(lblVal, seVal);
    form->addRow(lblRef, cbRef);
    form->addRow(buttons);
    resize(246, 134);
}

void TfPelomarkerSettingFrm::setMode(const TLVFile &lvfile, const TLVDataMarker &marker)
{
    switch (lvfile.dataHeader.dtfType) {
    case 0:
        lblVal->setText(tr("Distance(m)"));
        seVal->setMinValue(0);
        seVal->setMaxValue(lvfile.header2.distance);
        seVal->setValue(marker.domainX);
        break;
    case 1: {
        // The header holds Hz and the dialog shows MHz: a centre of 900 MHz with a span of 200 MHz
        // gives a start of 800 and a maximum of 1000.
        const double start = (lvfile.header2.centerFreqinHz - lvfile.header2.spaninHz / 2) / 1000000.0;
        lblVal->setText(tr("Frequency(MHz)"));
        seVal->setMinValue(start);
        seVal->setMaxValue(start + lvfile.header2.spaninHz / 1000000.0);
        seVal->setValue(marker.domainX);
        break;
    }
    default:
        break;
    }

    m_delta = marker.markerType == 1;
    lblRef->setEnabled(m_delta);
    cbRef->setEnabled(m_delta);

    // Rows do not match marker numbers, so each row carries its number as item data. With markers
    // 1, 3 and 5 on and marker 3 being edited, the rows hold 1 and 5, and a reference of 5 selects
    // row 1.
    cbRef->clear();
    int selected = -1;
    for (int i = 1; i <= 15; ++i) {
        if (!lvfile.markers[i].use || i == marker.markerIndex)
            continue;
        cbRef->addItem(lumo::normalMarkerCaption(i), i);
        if (i == marker.reference)
            selected = cbRef->count() - 1;
    }
    // A stored reference that is not in the list falls back to the first row; an empty list keeps
    // -1, no selection.
    if (selected < 0 && cbRef->count() > 0)
        selected = 0;
    cbRef->setCurrentIndex(selected);
}

// For a marker that is not a delta marker the reference is left as it was.
void TfPelomarkerSettingFrm::getMode(TLVDataMarker &marker) const
{
    marker.domainX = static_cast<float>(seVal->Value());
    if (m_delta) {
        const int index = cbRef->currentIndex();
        marker.reference =
            static_cast<decltype(marker.reference)>(index >= 0 ? cbRef->itemData(index).toInt() : 1);
    }
}
