/*
 * Gathers the options of the distance transform in a form and hands them to the chart, which opens
 * the resulting sweep. choice() reads the widgets into a DtfChoice and setChoice() writes one
 * back. The window and mode boxes are tied to their enum values by index alone, through two
 * arrays, while a cable entry carries its model number as item data.
 */
#include "chart/DtfDialog.h"

#include "chart/DialogPlacement.h"
#include "chart/TfPelochildFrm.h"
#include "controls/WindowButtons.h"
#include "render/CableList.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lumo {
namespace {

// The order must match the items the constructor adds to cbWindow and cbMode: index 1 of cbWindow
// reads "Hann" and stands for DtfWindow::Hann. A new value needs a new item at the same place, and
// the bounds 0 to 2 below widened.
constexpr DtfWindow windows[] = {DtfWindow::Rectangular, DtfWindow::Hann, DtfWindow::Kaiser};
constexpr DtfMode modes[] = {DtfMode::Auto, DtfMode::BandPass, DtfMode::LowPass};

QDoubleSpinBox *numberBox(double least, double most, int decimals, double step, const QString &suffix)
{
    auto *box = new QDoubleSpinBox;
    box->setRange(least, most);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setSuffix(suffix);
    return box;
}

} // namespace

DtfDialog::DtfDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Distance to fault"));
    keepCloseButtonOnly(this);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    cbCable = new QComboBox;
    seVelocity = numberBox(0.01, 1, 3, 0.01, QString());
    seLoss = numberBox(0, 1000, 2, 0.5, QStringLiteral(" dB/100 m"));
    seRange = numberBox(0, 1e6, 1, 10, QStringLiteral(" m"));
    // Qt shows this text in place of the number when the box is at its minimum, here 0.
    seRange->setSpecialValueText(tr("All the sweep allows"));
    sePoints = new QSpinBox;
    sePoints->setRange(2, 65535);
    cbWindow = new QComboBox;
    cbWindow->addItems({tr("Rectangular"), tr("Hann"), tr("Kaiser (β 6)")});
    cbMode = new QComboBox;
    cbMode->addItems({tr("Automatic"), tr("Band-pass"), tr("Low-pass")});
    cbMode->setToolTip(tr("Low-pass needs frequencies that are harmonics of the step (f, 2f, 3f, …); it "
                          "doubles the resolution and keeps the sign of a reflection. Automatic takes "
                          "low-pass where the frequencies allow it, band-pass elsewhere."));
    form->addRow(tr("Cable model"), cbCable);
    form->addRow(tr("Velocity factor"), seVelocity);
    form->addRow(tr("Cable loss"), seLoss);
    form->addRow(tr("Range"), seRange);
    form->addRow(tr("Points"), sePoints);
    form->addRow(tr("Window"), cbWindow);
    form->addRow(tr("Mode"), cbMode);
    layout->addLayout(form);
    auto *note = new QLabel(tr("The distance sweep opens in a window of its own."));
    note->setEnabled(false);
    layout->addWidget(note);
    layout->addWidget(okCancelButtons(this));
    // The cables come first, because setChoice() looks the cable number up among the entries.
    fillCables();
    setChoice(DtfChoice{});
}

void DtfDialog::fillCables()
{
    cbCable->clear();
    if (cableList.isEmpty())
        loadCableList();
    for (const QString &line : cableList) {
        // A line reads number=name: "12=Some cable" becomes the entry "Some cable" with 12 as its
        // data. Without a '=' eq is -1 and left() returns the whole line, so a bare "12" still
        // converts to a number; the test eq > 0 is what turns it away.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        bool ok = false;
        const int number = line.left(eq).toInt(&ok);
        if (eq > 0 && ok && number >= 0 && number <= 65535 && !line.mid(eq + 1).isEmpty())
            cbCable->addItem(line.mid(eq + 1), number);
    }
}

DtfChoice DtfDialog::choice() const
{
    DtfChoice c;
    c.options.velocityFactor = seVelocity->value();
    c.options.lossDbPer100m = seLoss->value();
    c.options.rangeM = seRange->value();
    c.options.points = sePoints->value();
    // A box without a selection has index -1, which the clamp turns into the first entry,
    // Rectangular or Auto.
    c.options.window = windows[std::clamp(cbWindow->currentIndex(), 0, 2)];
    c.options.mode = modes[std::clamp(cbMode->currentIndex(), 0, 2)];
    c.cable = cbCable->currentIndex() >= 0 ? cbCable->currentData().toInt() : 0;
    return c;
}

void DtfDialog::setChoice(const DtfChoice &c)
{
    seVelocity->setValue(c.options.velocityFactor);
    seLoss->setValue(c.options.lossDbPer100m);
    seRange->setValue(c.options.rangeM);
    sePoints->setValue(c.options.points);
    for (int i = 0; i < 3; ++i) {
        if (windows[i] == c.options.window)
            cbWindow->setCurrentIndex(i);
        if (modes[i] == c.options.mode)
            cbMode->setCurrentIndex(i);
    }
    // A number that is not in the list selects the first cable. With an empty list nothing gets
    // selected, and choice() then reports cable 0.
    const int cable = cbCable->findData(c.cable);
    cbCable->setCurrentIndex(cable >= 0 ? cable : 0);
}

bool DtfDialog::edit(TfPelochildFrm *chart)
{
    // Only a measurement with a source can be transformed; for others the dialog does not show.
    if (!chart || !chart->lvFile || !chart->lvFile->source)
        return false;
    fillCables();
    centerDialogOn(this, chart);
    if (exec() != QDialog::Accepted)
        return false;
    chart->openDistanceToFault(choice());
    return true;
}

} // namespace lumo
