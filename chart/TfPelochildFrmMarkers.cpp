// The chart window's marker commands: choosing the current marker on the side toolbar, Normal / Delta /
// Off with the marker setting dialog, and the three peak searches.
#include "chart/TfPelochildFrm.h"

#include "chart/ChartAccess.h"
#include "chart/DialogPlacement.h"
#include "chart/TfPelomarkerSettingFrm.h"

#include "controls/TSideToolbar.h"

#include <algorithm>

// Valid markers are 1 to 15. The initial -1, and 0 as well, give nullptr, so callers need no range
// check of their own.
TLVDataMarker2 *TfPelochildFrm::currentMarker()
{
    if (!lvFile || markerCur < 1 || markerCur > 15)
        return nullptr;
    return &lvFile->markers[markerCur];
}

// The pointer leads into the measurement's own vector, so it must not be kept once lvFile or its
// samples are replaced.
const std::vector<double> *TfPelochildFrm::currentTrace() const
{
    if (!lvFile)
        return nullptr;
    switch (renderSetting.drawType) {
    case lvrtRL:
        return &lvFile->dtf_rl.values;
    case lvrtVSWR:
        return &lvFile->vswr.values;
    default:
        return nullptr;
    }
}

lumo::SweepGeometry TfPelochildFrm::sweepGeometry() const
{
    lumo::SweepGeometry g;
    const std::vector<double> *trace = currentTrace();
    if (!trace)
        return g;
    g.sampleCount = static_cast<int>(trace->size());
    const TRenderScale &scale = renderSetting.scale[renderSetting.drawType];
    switch (lvFile->dataHeader.dtfType) {
    case 0:
        g.kind = lumo::SweepKind::Distance;
        // Keeps the start within the trace: with 200 samples, a stored start of 250 becomes 200.
        g.startIndex = std::clamp(scale.startIndex, 0, g.sampleCount);
        g.startDistance = scale.startDistance;
        break;
    case 1:
        g.kind = lumo::SweepKind::Frequency;
        break;
    default:
        g.kind = lumo::SweepKind::Other;
        break;
    }
    g.distance = lvFile->header2.distance;
    g.centerFreqHz = lvFile->header2.centerFreqinHz;
    g.spanHz = lvFile->header2.spaninHz;
    // Explicit positions are used only when there is exactly one for each sample.
    if (lvFile->source && lvFile->source->positions.size() == trace->size())
        g.positions = lvFile->source->positions;
    return g;
}

void TfPelochildFrm::btnMarkerClick(TSideToolbarItem *Sender)
{
    if (!Sender)
        return;
    // The item's tag is the marker number. It must be set first, since showMarkerType works on the
    // current marker.
    markerCur = Sender->Tag();
    showMarkerType();
    updateMarkerMenu(markerCur);
}

void TfPelochildFrm::showMarkerType()
{
    const TLVDataMarker2 *m = currentMarker();
    if (!m)
        return;
    // While this flag is set, btnMarkerTypeClick returns at once, so moving the buttons here does
    // not change the marker.
    bInmarkerSet = true;
    toolbarItem(tiNormal)->setDown(m->use && m->data.markerType == 0);
    toolbarItem(tiDelta)->setDown(m->use && m->data.markerType != 0);
    toolbarItem(tiOff)->setDown(!m->use);
    bInmarkerSet = false;
}

void TfPelochildFrm::btnMarkerTypeClick(TSideToolbarItem *Sender)
{
    if (!Sender || !Sender->Down() || bInmarkerSet)
        return;
    TLVDataMarker2 *m = currentMarker();
    if (!m)
        return;
    const int t = Sender->Tag();
    if (t == 0 || t == 1) {
        // Tags 0 and 1 are marker types. Choosing the type an active marker already has opens its
        // setting dialog; otherwise the marker is switched on with that type.
        if (m->use && m->data.markerType == t) {
            TfPelomarkerSettingFrm *dialog = TfPelomarkerSettingFrm::instance();
            dialog->setMode(*lvFile, m->data);
            lumo::centerDialogOn(dialog, this);
            if (dialog->exec() == QDialog::Accepted)
                dialog->getMode(m->data);
        } else {
            m->data.markerType = static_cast<decltype(m->data.markerType)>(t);
            m->use = true;
        }
    } else if (t == 2) {
        m->use = false;
    }
    // Only a marker's first use gives it a default position. Switched off and on again, it stays
    // where it was.
    if (m->use && !m->have) {
        m->have = true;
        if (const auto x = lumo::defaultMarkerPosition(sweepGeometry()))
            m->data.domainX = static_cast<float>(*x);
    }
    updateMarkerMenu(markerCur);
    update();
}

int TfPelochildFrm::peakStartIndex(int delta) const
{
    if (!currentTrace() || markerCur < 1 || markerCur > 15)
        return -1;
    return lumo::peakStartIndex(sweepGeometry(), lvFile->markers[markerCur].data.domainX, delta);
}

void TfPelochildFrm::searchPeak(int a, int b, bool any, int step)
{
    TLVDataMarker2 *m = currentMarker();
    const std::vector<double> *trace = currentTrace();
    if (!m || !trace)
        return;
    // The search runs from a to b in direction step; when it finds nothing, the marker does not
    // move.
    const std::optional<int> best = lumo::findPeak(*trace, a, b, any, step);
    if (!best)
        return;
    if (const auto x = lumo::positionOfSample(sweepGeometry(), *best))
        m->data.domainX = static_cast<float>(*x);
    m->data.domainY = static_cast<float>((*trace)[*best]);
    update();
}

void TfPelochildFrm::btnPeakClick(QObject *)
{
    const lumo::SweepGeometry g = sweepGeometry();
    // Searches the whole visible part of the trace; with 201 samples the last index is 200.
    searchPeak(g.startIndex, g.sampleCount - 1, true, +1);
}

void TfPelochildFrm::btnPeakNextClick(QObject *)
{
    if (markerCur < 1)
        return;
    // A negative start means there is nowhere to search from, and the marker stays put.
    const int a = peakStartIndex(+1);
    if (a >= 0)
        searchPeak(a, sweepGeometry().sampleCount - 1, false, +1);
}

void TfPelochildFrm::btnPeakPrevClick(QObject *)
{
    if (markerCur < 1)
        return;
    const int a = peakStartIndex(-1);
    // Searches backwards, so the bounds run from the higher index down to the first sample of the
    // view, with step -1.
    if (a >= 0)
        searchPeak(a, sweepGeometry().startIndex, false, -1);
}
