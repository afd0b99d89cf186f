#pragma once
// Drawing of compared sweeps inside the chart's plot: overlay traces under the main trace, the difference
// trace against its own scale on the right edge, and the legend naming them.
#include "render/ChartComparison.h"
#include "render/TRenderOption.h"

#include <QRect>
#include <QSize>
#include <cstddef>
#include <span>

class QPainter;

namespace lumo {

// How the plot places a position (metres or MHz) and a value of the main trace, in plot pixels.
struct PlotMapping {
    double x0 = 0;       // position at the left edge
    double x1 = 1;       // position at the right edge
    double refLevel = 0; // value at the top edge
    double ystep = 1;    // pixels per value unit, downwards
    QSize size;          // the plot's size in pixels

    double xOf(double position) const { return (position - x0) / (x1 - x0) * size.width(); }
    double yOf(double value) const { return (refLevel - value) * ystep; }
};

// Half the height of the difference scale: the largest absolute change rounded up to 1, 2, 3 or 5 times a
// power of ten, at least 1 dB of return loss or 0.1 of VSWR.
double differenceHalfRange(std::span<const double> values, SweepTrace trace);

// The overlays (thin lines in the theme's overlay colours) and, when asked for, the difference trace with its
// zero line and scale labels. The painter's origin is the plot's top-left corner; it is clipped to the plot.
void drawComparisonTraces(QPainter &p, const ChartComparison &c, SweepTrace trace, const PlotMapping &m,
                          const TRenderOptionTheme &t, double s);

// The legend in the plot's top-right corner: each overlay's colour and label, and the largest change of the
// difference with its position. s is the renderer's effective scale.
void drawComparisonLegend(QPainter &p, const ChartComparison &c, SweepTrace trace, QSize plot,
                          const TRenderOptionTheme &t, double s);

} // namespace lumo
