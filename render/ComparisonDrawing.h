#pragma once
// Drawing of compared sweeps inside the chart's plot: overlay traces under the main trace, the difference
// trace against its own scale on the right edge, and the legend naming them.
#include "render/ChartComparison.h"
#include "render/TRenderOption.h"
#include "render/ThinTrace.h"
#include "render/TraceDrawing.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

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
    bool operator==(const PlotMapping &) const = default;
};

// Half the height of the difference scale: the largest absolute change rounded up to 1, 2, 3 or 5 times a
// power of ten, at least 1 dB of return loss or 0.1 of VSWR.
double differenceHalfRange(std::span<const double> values, SweepTrace trace);

// Draws the overlays (thin lines in the theme's overlay colours) and, when asked for, the difference trace
// with its zero line and scale labels, keeping its working buffers from one paint to the next.
//
// A window repaints the same view again and again: the pixel coverage of each dense series written straight
// into the image is kept while the comparison, the trace kind, the mapping and the painter's target stay the
// same, and blended again instead of being worked out again (colours are applied on every draw).
class ComparisonTraces {
public:
    // The painter's origin is the plot's top-left corner; it is clipped to the plot. A comparison is never
    // changed once drawn (a changed one is a new object).
    void draw(QPainter &p, const std::shared_ptr<const ChartComparison> &c, SweepTrace trace,
              const PlotMapping &m, const TRenderOptionTheme &t, double s);

    // Draws whose overlays were all blended from the kept coverage (for tests and benchmarks).
    long long keptDraws() const { return m_keptDraws; }

private:
    // What the kept coverage was worked out for.
    struct View {
        const ChartComparison *comparison = nullptr;
        SweepTrace trace = SweepTrace::ReturnLoss;
        PlotMapping mapping;
        ThinTrace::Target target;
        bool operator==(const View &) const = default;
    };
    struct KeptSeries {
        bool valid = false;
        TraceCoverage coverage;
    };

    void keepFor(const std::shared_ptr<const ChartComparison> &c, const std::optional<View> &view);
    void blendPending(QPainter &p);
    template <typename RowOf>
    void drawSeries(QPainter &p, std::span<const double> positions, std::span<const double> values,
                    const PlotMapping &m, const QColor &color, RowOf rowOf, KeptSeries *kept);

    std::vector<QPointF> m_run; // the (reduced) points of the series being drawn
    ThinTrace m_thin;
    TraceDrawing m_stroked;
    std::optional<View> m_view;                   // the view m_kept belongs to
    std::weak_ptr<const ChartComparison> m_owner; // the comparison of m_view while it lives
    std::vector<KeptSeries> m_kept;               // per overlay, then the difference
    // Coverage of series drawn in turn, blended together before anything else is drawn.
    std::vector<TraceCoverage *> m_pending;
    std::vector<std::uint32_t> m_pendingColors;
    bool m_allKept = false;
    long long m_keptDraws = 0;
};

// The legend in the plot's top-right corner: each overlay's colour and label, and the largest change of the
// difference with its position, worded in the chart's language. s is the renderer's effective scale.
void drawComparisonLegend(QPainter &p, const ChartComparison &c, SweepTrace trace, QSize plot,
                          const TRenderOptionTheme &t, double s, ChartLanguage language);

} // namespace lumo
