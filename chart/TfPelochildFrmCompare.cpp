// The chart window's comparison with other sweeps: the overlays it draws and their difference trace.
#include "chart/TfPelochildFrm.h"

#include "chart/ChartHost.h"
#include "chart/CompareDialog.h"
#include "chart/DialogPlacement.h"

#include <QAction>
#include <QSignalBlocker>

void TfPelochildFrm::setOverlays(std::vector<lumo::ChartOverlay> overlays, bool difference)
{
    if (!lvFile)
        return;
    lumo::Sweep main = lumo::sweepFromMeasurement(*lvFile);
    // Sweeps that cannot be compared with this one are dropped without failing the call: of three
    // given with one refused, two are drawn. This has to run before main is moved into the
    // comparison.
    std::erase_if(overlays, [&main](const lumo::ChartOverlay &o) {
        return !lumo::comparisonRefusal(main, o.sweep).isEmpty();
    });
    if (overlays.empty()) {
        renderSetting.comparison.reset();
    } else {
        renderSetting.comparison = std::make_shared<const lumo::ChartComparison>(
            lumo::makeComparison(std::move(main), std::move(overlays), difference));
    }
    {
        // setChecked would emit the action's signals as a user's click does; blocking them keeps
        // this a mere update of the check mark.
        const QSignalBlocker quiet(mnuDifference);
        mnuDifference->setChecked(comparison() && comparison()->difference);
    }
    mnuDifference->setEnabled(comparison() != nullptr);
    update();
    if (m_host)
        m_host->childMarkersetChange(this);
}

bool TfPelochildFrm::setDifference(bool on)
{
    const lumo::ChartComparison *c = comparison();
    if (!c) {
        const QSignalBlocker quiet(mnuDifference);
        mnuDifference->setChecked(false);
        return false;
    }
    if (c->difference == on)
        return true;
    // The comparison is shared as const, so a changed copy replaces it. Whoever still holds the
    // old pointer keeps seeing the old difference state.
    auto changed = std::make_shared<lumo::ChartComparison>(*c);
    changed->difference = on;
    renderSetting.comparison = std::move(changed);
    {
        const QSignalBlocker quiet(mnuDifference);
        mnuDifference->setChecked(on);
    }
    update();
    return true;
}

void TfPelochildFrm::compareWithClick()
{
    lumo::programDialog<lumo::CompareDialog>()->edit(this);
}
