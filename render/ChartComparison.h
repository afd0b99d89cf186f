#pragma once
// Other sweeps drawn over a chart for comparison: up to four overlays of the same domain, placed on the main
// chart's x axis by position, and optionally the difference of the main sweep and the first overlay. Part of
// a window's view, never of its file.
#include "measurement/Sweep.h"
#include "measurement/SweepCompare.h"

#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class TLVFile;

namespace lumo {

inline constexpr std::size_t maxOverlays = 4;

struct ChartOverlay {
    Sweep sweep;
    QString label; // shown in the plot's legend
};

struct ChartComparison {
    Sweep main;                         // the chart's own sweep, at the positions its samples are drawn
    std::vector<ChartOverlay> overlays; // at most maxOverlays, all of the main sweep's domain
    bool difference = false;            // draw main minus the first overlay
    // Main minus the first overlay at the main positions, per trace (return loss, VSWR); empty without one.
    std::array<SweepDifference, 2> differences;

    const SweepDifference &differenceFor(SweepTrace trace) const
    {
        return differences[trace == SweepTrace::ReturnLoss ? 0 : 1];
    }
};

// The comparison of main with overlays (the first maxOverlays of them) and its differences, computed once.
ChartComparison makeComparison(Sweep main, std::vector<ChartOverlay> overlays, bool difference);

// "name, date": how a sweep is named in the plot's legend (its file name without folder and the date it was
// measured, when known).
QString overlayLabel(const QString &fileName, const QString &date = {});
QString overlayLabel(const QString &fileName, const TLVFile &file);

// Each overlay's value at a position of the main sweep (a marker's place), in the order of the overlays;
// nothing where an overlay does not reach.
std::vector<std::optional<double>> overlayValuesAt(const ChartComparison &c, SweepTrace trace,
                                                   double position);

// Why an overlay cannot be compared with main, or empty when it can.
QString comparisonRefusal(const Sweep &main, const Sweep &overlay);

} // namespace lumo
