// The chart window of a sweep read from a Touchstone file: the choice of the port shown (S11 or S22 of a
// two-port file) and the distance-to-fault view computed from it.
#include "chart/TfPelochildFrm.h"

#include "chart/ChartHost.h"
#include "chart/DialogPlacement.h"
#include "chart/DtfDialog.h"
#include "controls/ErrorMessage.h"
#include "measurement/DistanceToFault.h"
#include "measurement/TouchstoneMeasurement.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>

// Needs lvFile loaded, since the entries depend on its source. A sweep without Touchstone data
// gets no entries, and one without a port choice gets only the distance-to-fault entry. In both
// cases mnuS11 and mnuS22 are not set here, which is why showPort tests them before use.
void TfPelochildFrm::buildSourceMenu()
{
    if (!hasDistanceToFault())
        return;
    pmChart->addSeparator();
    mnuDistanceToFault = pmChart->addAction(tr("Distance to fault…"));
    connect(mnuDistanceToFault, &QAction::triggered, this, &TfPelochildFrm::distanceToFaultClick);
    if (!lumo::hasPortChoice(*lvFile))
        return;
    // A QActionGroup is exclusive by default, so checking one port unchecks the other.
    auto *ports = new QActionGroup(this);
    mnuS11 = pmChart->addAction(tr("S11 (port 1)"));
    mnuS22 = pmChart->addAction(tr("S22 (port 2)"));
    for (QAction *item : {mnuS11, mnuS22}) {
        item->setCheckable(true);
        ports->addAction(item);
    }
    mnuS11->setChecked(lvFile->source->port == 1);
    mnuS22->setChecked(lvFile->source->port == 2);
    // triggered comes from the user choosing the entry and not from setChecked, so showPort can
    // set the checks without calling itself again.
    connect(mnuS11, &QAction::triggered, this, [this] { showPort(1); });
    connect(mnuS22, &QAction::triggered, this, [this] { showPort(2); });
}

// Returns true when the wanted port is the one shown, also when it already was and nothing had to
// be done. Without a source, or when showTouchstonePort refuses the port, it returns false before
// it touches the checks or repaints.
bool TfPelochildFrm::showPort(int port)
{
    if (!lvFile || !lvFile->source)
        return false;
    if (lvFile->source->port == port)
        return true;
    if (!lumo::showTouchstonePort(*lvFile, port))
        return false;
    if (mnuS11 && mnuS22) {
        mnuS11->setChecked(port == 1);
        mnuS22->setChecked(port == 2);
    }
    // Compared sweeps are read again at the positions of the port now shown.
    if (const lumo::ChartComparison *c = comparison()) {
        setOverlays(c->overlays, c->difference);
        return true;
    }
    update();
    if (m_host)
        m_host->childMarkersetChange(this);
    return true;
}

bool TfPelochildFrm::hasDistanceToFault() const
{
    return lvFile && lvFile->source && lvFile->source->touchstone;
}

void TfPelochildFrm::distanceToFaultClick()
{
    if (hasDistanceToFault())
        lumo::programDialog<lumo::DtfDialog>()->edit(this);
}

// Computes from the port now shown and hands the result to the host as a sweep of its own; the
// sweep in this window is only read. True means the new window was requested, with or without
// remarks.
bool TfPelochildFrm::openDistanceToFault(const lumo::DtfChoice &choice)
{
    if (!hasDistanceToFault())
        return false;
    const lumo::SweepSource &source = *lvFile->source;
    const lumo::TouchstoneData &data = *source.touchstone;
    // Port 2 takes the S22 data; every other port value takes S11.
    const lumo::DtfResult result =
        lumo::distanceToFault(data.frequencyHz, source.port == 2 ? data.s22 : data.s11, choice.options);
    lumo::DtfMeasurement measurement = lumo::measurementFromDtf(result, data.frequencyHz, choice.options);
    // An empty file is the sign of failure, so this test has to come before the dereference below.
    if (!measurement.file) {
        lumo::showErrorBox(
            this, window()->windowTitle(),
            {tr("The distance to fault could not be computed."), QString::fromStdString(measurement.error)});
        return false;
    }
    // Only the file is moved out of measurement; its warnings stay in place and are collected
    // further down.
    auto dtf = std::make_unique<TLVFile>(std::move(*measurement.file));
    dtf->dataHeader.cable = static_cast<std::uint16_t>(choice.cable);
    // completeBaseName drops only the last suffix: "mast.v2.s2p" gives "mast.v2", and the new
    // window is named "mast.v2-dtf".
    const QString base = QFileInfo(QString::fromStdString(source.fileName)).completeBaseName();
    dtf->header2.title =
        (base + QLatin1Char(' ') + QString::fromStdString(source.parameterName())).toStdString();
    QStringList warnings;
    for (const std::vector<std::string> *list :
         std::initializer_list<const std::vector<std::string> *>{&result.warnings, &measurement.warnings}) {
        for (const std::string &warning : *list)
            warnings << QString::fromStdString(warning);
    }
    if (!m_host)
        return false;
    // Ownership of the sweep passes to the host here, so dtf must not be used afterwards.
    m_host->openChartWindow(std::move(dtf), base + QStringLiteral("-dtf"));
    if (!warnings.isEmpty())
        lumo::showWarningBox(
            this, window()->windowTitle(),
            {tr("The distance to fault was computed with these remarks."), warnings.join(QLatin1Char('\n'))});
    return true;
}
