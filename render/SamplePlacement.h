#pragma once
// Where the chart's main trace puts its samples across the plot. A ".dat" measurement's samples are spread
// evenly from the first drawn to the last; a sweep read from a Touchstone file has each sample at its own
// position, mapped onto the plot the same way as compared sweeps (PlotMapping).
#include "render/ComparisonDrawing.h"

#include <QByteArray>
#include <optional>
#include <span>

namespace lumo {

class SamplePlacement {
public:
    // count samples from first are drawn across a plot `width` pixels wide; positions are the samples' own
    // positions (all of them, from sample 0), or empty for evenly spread samples.
    SamplePlacement(std::span<const double> positions, int first, int count, int width);

    bool byPosition() const { return !m_positions.empty(); }
    // The x pixel of the i-th drawn sample (sample first + i).
    double x(int i) const;
    // The positions at the plot's left and right edges (by position only).
    double leftPosition() const { return m_axis.x0; }
    double rightPosition() const { return m_axis.x1; }
    // The x pixel of a position (by position only).
    double xOfPosition(double position) const { return m_axis.xOf(position); }
    // The drawn sample nearest to position, as an offset from first; nothing outside the drawn samples.
    std::optional<int> sampleAt(double position) const;

private:
    std::span<const double> m_positions; // the drawn ones
    double m_step = 0;                   // pixels per sample, evenly spread
    PlotMapping m_axis;
};

// The printf format of x-axis labels ten ticks apart by tickStep (MHz) on a sweep placed by its own
// positions: enough decimals to tell neighbouring ticks apart, at least one ("%6.1f", "%6.2f", ...).
QByteArray positionLabelFormat(double tickStep);

} // namespace lumo
