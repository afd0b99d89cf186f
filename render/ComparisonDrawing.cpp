/*
 * Draws the overlays of a comparison, the difference trace with its scale, and the legend naming
 * them. ComparisonTraces::draw sends each series through drawSeries, which either queues pixel
 * coverage kept from an earlier draw or strokes the line at once. blendPending puts the queued
 * coverage on the image and has to run before anything that must lie on top. Kept coverage is tied
 * to one comparison and one View, and keepFor discards it when either changes.
 */
#include "render/ComparisonDrawing.h"

#include "platform/LocaleFormat.h"
#include "render/ChartLanguage.h"
#include "render/RenderText.h"
#include "render/ThemeColor.h"
#include "render/TraceReduce.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace lumo {
namespace {

// A value far off the scale can map to a row far outside the plot; the limit keeps such line ends
// within coordinates that can still be drawn.
double finiteRow(double y)
{
    constexpr double limit = 1.0e6;
    return std::clamp(y, -limit, limit);
}

// Indices [first, last) of the samples that reach into [x0, x1], with one neighbour on each side so the line
// runs on to the plot's edges.
std::pair<std::size_t, std::size_t> visibleSamples(std::span<const double> positions, double x0, double x1)
{
    // Both searches need positions in ascending order. For positions 0, 10, 20, 30, 40 and the
    // range 12 to 28 they find only 20, and the neighbours widen that to 10, 20, 30.
    const auto lo = std::lower_bound(positions.begin(), positions.end(), x0);
    const auto hi = std::upper_bound(positions.begin(), positions.end(), x1);
    std::size_t first = static_cast<std::size_t>(lo - positions.begin());
    std::size_t last = static_cast<std::size_t>(hi - positions.begin());
    if (first > 0)
        --first;
    if (last < positions.size())
        ++last;
    return {first, last};
}

QString valueUnit(SweepTrace trace)
{
    return trace == SweepTrace::ReturnLoss ? QStringLiteral(" dB") : QString();
}

QString positionText(const ChartComparison &c, std::size_t sample)
{
    const bool distance = c.main.domain == SweepDomain::Distance;
    return formatFloat(distance ? "%.1f" : "%.3f", c.main.positions[sample]) +
           (distance ? QStringLiteral(" m") : QStringLiteral(" MHz"));
}

QString differenceText(const ChartComparison &c, SweepTrace trace, ChartLanguage language)
{
    const SweepDifference &d = c.differenceFor(trace);
    // peak is an index into the difference values and, through positionText, into the main sweep's
    // positions, so both must run sample by sample in step. It is empty when there is no
    // difference to report.
    if (!d.peak)
        return chartText(QT_TRANSLATE_NOOP("TLVRender", "Difference: no common range"), language);
    const char *format = trace == SweepTrace::ReturnLoss ? "%+.2f" : "%+.3f";
    return chartText(QT_TRANSLATE_NOOP("TLVRender", "Difference: %1 at %2"), language)
        .arg(formatFloat(format, d.values[*d.peak]) + valueUnit(trace), positionText(c, *d.peak));
}

// Labels the plot's top edge with +halfRange, its middle with 0 and its bottom edge with
// -halfRange, the same mapping that draw uses for the difference trace.
void drawDifferenceScale(QPainter &p, const PlotMapping &m, double halfRange, SweepTrace trace,
                         const QColor &color, const TRenderOptionTheme &t, double s)
{
    const int w = m.size.width();
    const int h = m.size.height();
    QPen zero(color, 1, Qt::DashLine);
    p.setPen(zero);
    p.drawLine(QPointF(0, h / 2.0), QPointF(w, h / 2.0));

    setFontSize(p, t.chartAxisLabel.size, s);
    const QFontMetrics fm = p.fontMetrics();
    const QString range = formatFloatGeneral(halfRange) + valueUnit(trace);
    p.setPen(color);
    const int right = w - 3;
    const QRect top(0, 2, right, fm.height());
    const QRect middle(0, h / 2 - fm.height() - 1, right, fm.height());
    const QRect bottom(0, h - fm.height() - 2, right, fm.height());
    drawTextInBox(p, top, Qt::AlignRight, QStringLiteral("+") + range);
    // Labels that would overlap are left out. With h = 60 and a text height of 15 the top label
    // ends at row 16 and the middle one would start at 14, so 0 is dropped while the bottom label
    // at 43 stays.
    if (middle.top() > top.bottom() && middle.bottom() < bottom.top())
        drawTextInBox(p, middle, Qt::AlignRight, QStringLiteral("0"));
    if (bottom.top() > top.bottom())
        drawTextInBox(p, bottom, Qt::AlignRight, QStringLiteral("-") + range);
}

} // namespace

// Rounds the largest absolute difference up to 1, 2, 3, 5 or 10 times a power of ten: 3.4 gives 5,
// and 24 gives 30. Values that are not finite are ignored. The lower limit also covers empty input
// and keeps the result above zero, which matters because draw divides by it.
double differenceHalfRange(std::span<const double> values, SweepTrace trace)
{
    double largest = 0;
    for (double v : values)
        if (std::isfinite(v))
            largest = std::max(largest, std::abs(v));
    const double least = trace == SweepTrace::ReturnLoss ? 1.0 : 0.1;
    if (largest <= least)
        return least;
    const double decade = std::pow(10.0, std::floor(std::log10(largest)));
    // The tiny tolerance lets a value that exceeds a step only by rounding error keep that step
    // instead of jumping to the next.
    for (double step : {1.0, 2.0, 3.0, 5.0, 10.0})
        if (largest <= step * decade * (1 + 1e-12))
            return step * decade;
    return 10 * decade;
}

void ComparisonTraces::keepFor(const std::shared_ptr<const ChartComparison> &c,
                               const std::optional<View> &view)
{
    // A comparison that was freed may be followed by another at the same address: only one still owned is
    // the same.
    if (view && m_view == view && m_owner.lock() == c)
        return;
    // m_owner does not keep the comparison alive; it only serves to recognise it.
    m_view = view;
    m_owner = c;
    // One slot for each overlay and a last one for the difference, all marked as not yet built.
    // m_pending points into this vector, so it must be empty whenever the slots are replaced.
    m_kept.assign(view ? c->overlays.size() + 1 : 0, KeptSeries{});
}

void ComparisonTraces::blendPending(QPainter &p)
{
    // Series are queued only when draw found an image target for this painter, which is what the
    // cast relies on.
    if (!m_pending.empty())
        TraceCoverage::blendInTurn(*static_cast<QImage *>(p.device()), m_pending, m_pendingColors);
    m_pending.clear();
    m_pendingColors.clear();
}

void ComparisonTraces::draw(QPainter &p, const std::shared_ptr<const ChartComparison> &comparison,
                            SweepTrace trace, const PlotMapping &m, const TRenderOptionTheme &t, double s)
{
    // Equal range ends would make drawSeries divide by zero.
    if (!comparison || m.size.isEmpty() || !(m.x1 != m.x0))
        return;
    const ChartComparison &c = *comparison;
    // Printers and vector files draw every time and leave what is kept for the image alone.
    const std::optional<ThinTrace::Target> target = ThinTrace::targetOf(p);
    if (target)
        keepFor(comparison, View{comparison.get(), trace, m, *target});
    auto kept = [&](std::size_t k) { return target ? &m_kept[k] : nullptr; };
    // Starts true for an image target; drawSeries clears it as soon as a series has to be built or
    // stroked, so m_keptDraws counts only draws served wholly from kept coverage.
    m_allKept = target.has_value();
    // Later overlays first, so the first one (the one the difference is taken with) lies on top.
    for (std::size_t k = c.overlays.size(); k-- > 0;) {
        const Sweep &o = c.overlays[k].sweep;
        drawSeries(
            p, o.positions, traceValues(o, trace), m, themeColor(t.overlay[k % t.overlay.size()]),
            [&m](double v) { return m.yOf(v); }, kept(k));
    }
    // The difference scale is painted directly, so overlays still in the queue would otherwise end
    // up over it.
    blendPending(p);
    if (c.difference && !c.overlays.empty()) {
        const SweepDifference &d = c.differenceFor(trace);
        const double halfRange = differenceHalfRange(d.values, trace);
        const double half = m.size.height() / 2.0;
        const QColor color = themeColor(t.difference);
        drawDifferenceScale(p, m, halfRange, trace, color, t, s);
        // Zero lies at half the height and +halfRange at row 0. In a plot 200 high with a half
        // range of 5, a value of 2.5 lands on row 100 - 0.5 * 100 = 50.
        drawSeries(
            p, c.main.positions, d.values, m, color,
            [half, halfRange](double v) { return half - v / halfRange * half; }, kept(c.overlays.size()));
        blendPending(p);
    }
    m_keptDraws += m_allKept;
}

// The samples within the plot's range as thin lines; a value that is not a number breaks the line.
template <typename RowOf>
void ComparisonTraces::drawSeries(QPainter &p, std::span<const double> positions,
                                  std::span<const double> values, const PlotMapping &m, const QColor &color,
                                  RowOf rowOf, KeptSeries *kept)
{
    const std::size_t n = std::min(positions.size(), values.size());
    // The range may run downwards, so its ends are put in order for the search; the mapping below
    // keeps the original direction.
    const auto [first, last] = visibleSamples(positions.first(n), std::min(m.x0, m.x1), std::max(m.x0, m.x1));
    const double x0 = m.x0;
    const double perPosition = m.size.width() / (m.x1 - m.x0); // as PlotMapping::xOf, without its division
    auto pointAt = [&](std::size_t i, double v) {
        return QPointF((positions[i] - x0) * perPosition, finiteRow(rowOf(v)));
    };
    if (last > first && worthReducing(last - first, m.size.width()) && m.x1 > m.x0 && kept) {
        // Dense and drawn into an image: reduced on the way and the pixels written directly, as the stroke
        // of the reduced line would draw them.
        if (!kept->valid) {
            // Coverage holds no colour, so a theme that changes only colours can go on using it;
            // the colour is added when blending.
            m_allKept = false;
            kept->coverage.clear();
            const ThinTrace::Target &target = m_view->target;
            m_run.clear();
            PixelColumnReducer reducer(2, m_run);
            for (std::size_t i = first; i < last; ++i) {
                const double v = values[i];
                if (!std::isfinite(v)) [[unlikely]] {
                    // The reducer may still hold back points, so it is flushed before the run is
                    // turned into coverage. Emptying m_run then starts a new line, and the gap is
                    // not bridged.
                    reducer.flush();
                    m_thin.addCoverage(target, m_run, m.size, kept->coverage);
                    m_run.clear();
                    continue;
                }
                reducer.add(pointAt(i, v));
            }
            reducer.flush();
            m_thin.addCoverage(target, m_run, m.size, kept->coverage);
            kept->valid = true;
        }
        // The two lists are filled together, since coverage and colour are matched by index.
        m_pending.push_back(&kept->coverage);
        m_pendingColors.push_back(color.rgba());
        return;
    }
    m_allKept = false;
    blendPending(p); // what was drawn before lies under this line
    // Sized for every visible sample up front, so that the write pointer stays valid while runs
    // are placed one behind the other.
    m_run.resize(last > first ? last - first : 0);
    QPointF *out = m_run.data();
    std::size_t runStart = 0;
    auto drawRun = [&] {
        const std::size_t end = std::size_t(out - m_run.data());
        // A run needs two points to make a line. The values 1, 2, NaN, 3, NaN, 4, 5 give two
        // lines, and the lone 3 is not drawn.
        if (end - runStart >= 2)
            m_stroked.draw(p, std::span(m_run).subspan(runStart, end - runStart), m.size, 1, color);
        runStart = end;
    };
    for (std::size_t i = first; i < last; ++i) {
        const double v = values[i];
        if (!std::isfinite(v)) [[unlikely]] {
            drawRun();
            continue;
        }
        *out++ = pointAt(i, v);
    }
    // The last run has no gap after it to trigger its drawing.
    drawRun();
}

void drawComparisonLegend(QPainter &p, const ChartComparison &c, SweepTrace trace, QSize plot,
                          const TRenderOptionTheme &t, double s, ChartLanguage language)
{
    if (c.overlays.empty() || plot.isEmpty())
        return;
    setFontSize(p, t.markerTable.size, s);
    const QFontMetrics fm = p.fontMetrics();
    const bool difference = c.difference;
    const int swatch = std::max(8, int(std::lround(16 * s)));
    const int gap = std::max(3, int(std::lround(4 * s)));
    const int row = fm.height();

    std::vector<QString> lines;
    for (const ChartOverlay &o : c.overlays)
        lines.push_back(o.label);
    if (difference)
        lines.push_back(differenceText(c, trace, language));
    int textWidth = 0;
    for (const QString &line : lines)
        textWidth = std::max(textWidth, fm.horizontalAdvance(line));

    // Leave the difference scale's labels free on the right edge.
    int reserved = 0;
    if (difference) {
        setFontSize(p, t.chartAxisLabel.size, s);
        // The room is measured in the axis label font with a fixed sample text, so the legend does
        // not shift as the range changes. The legend's own font size must be set again afterwards.
        reserved = p.fontMetrics().horizontalAdvance(QStringLiteral("+0.000 dB")) + gap;
        setFontSize(p, t.markerTable.size, s);
    }
    // The box is as wide as its longest line unless the plot is narrower, in which case the texts
    // are elided. With a swatch of 16, a gap of 4 and text 100 wide it wants 16 + 12 + 100 + 2 =
    // 130.
    const int width = std::min(plot.width() - reserved - 2 * gap, swatch + 3 * gap + textWidth + 2);
    const int height = int(lines.size()) * row + gap;
    // Without room for text beside the swatch, or for every row, the whole legend is left out.
    if (width <= swatch + 2 * gap || height > plot.height())
        return;
    const QRect box(plot.width() - reserved - gap - width, gap, width, height);

    p.setPen(themeColor(t.chartBound));
    p.setBrush(themeColor(t.background, 220));
    // The outline is drawn one pixel beyond the rectangle's size, hence the reduction by one to
    // stay inside the box.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The difference text was added after the overlay labels, so its index equals their
        // number. Overlay indices match those in draw and pick the same colours.
        const bool isDifference = i == c.overlays.size();
        const QColor color =
            isDifference ? themeColor(t.difference) : themeColor(t.overlay[i % t.overlay.size()]);
        const int y = box.y() + gap / 2 + int(i) * row;
        const int mid = y + row / 2;
        p.setPen(QPen(color, std::max(1.0, s), isDifference ? Qt::DashLine : Qt::SolidLine));
        p.drawLine(box.x() + gap, mid, box.x() + gap + swatch, mid);
        p.setPen(themeColor(t.chartAxisLabel.color));
        const QRect text(box.x() + 2 * gap + swatch, y, box.width() - 3 * gap - swatch, row);
        drawTextElided(p, text, Qt::AlignLeft, lines[i]);
    }
}

} // namespace lumo
