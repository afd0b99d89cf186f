/*
 * Builds the data for a chart with other sweeps laid over it, and the texts that go with them.
 * makeComparison takes the sweeps over, brings the overlays to the main sweep's sign convention
 * and works out the differences; overlayValuesAt later reads values from that result. Whether a
 * sweep fits is a separate question for comparisonRefusal, which makeComparison does not ask.
 */
#include "render/ChartComparison.h"

#include "measurement/TLVFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

namespace lumo {

ChartComparison makeComparison(Sweep main, std::vector<ChartOverlay> overlays, bool difference)
{
    ChartComparison c;
    c.main = std::move(main);
    if (overlays.size() > maxOverlays)
        overlays.resize(maxOverlays);
    c.overlays = std::move(overlays);
    // A Touchstone sweep's return loss is negative, a ".dat" frequency sweep's positive: each overlay is
    // drawn and compared in the main sweep's convention.
    for (ChartOverlay &o : c.overlays)
        o.sweep = withReturnLossOf(std::move(o.sweep), c.main);
    c.difference = difference;
    if (!c.overlays.empty()) {
        // Runs after the conversion above, or the signs could disagree. The slots follow
        // differenceFor: 0 for return loss, 1 for VSWR. The namespace is spelled out because the
        // parameter difference hides the function.
        c.differences[0] = lumo::difference(c.main, c.overlays.front().sweep, SweepTrace::ReturnLoss);
        c.differences[1] = lumo::difference(c.main, c.overlays.front().sweep, SweepTrace::Vswr);
    }
    return c;
}

QString overlayLabel(const QString &fileName, const QString &date)
{
    const QString name = QFileInfo(fileName).fileName();
    const QString when = date.trimmed();
    return when.isEmpty() ? name : name + QStringLiteral(", ") + when;
}

QString overlayLabel(const QString &fileName, const TLVFile &file)
{
    return overlayLabel(fileName, QString::fromStdString(file.header2.datetime));
}

// Gives one entry per overlay, empty ones included, so index i belongs to c.overlays[i].
std::vector<std::optional<double>> overlayValuesAt(const ChartComparison &c, SweepTrace trace,
                                                   double position)
{
    std::vector<std::optional<double>> values;
    for (const ChartOverlay &o : c.overlays)
        values.push_back(valueAt(o.sweep, trace, position));
    return values;
}

QString comparisonRefusal(const Sweep &main, const Sweep &overlay)
{
    // Comes first: a one-point sweep of the other domain is refused for its points.
    if (overlay.size() < 2)
        return QCoreApplication::translate("ChartComparison", "The sweep has fewer than two points.");
    if (main.domain == overlay.domain)
        return {};
    return main.domain == SweepDomain::Distance
               ? QCoreApplication::translate("ChartComparison",
                                             "A frequency sweep cannot be compared with a distance sweep.")
               : QCoreApplication::translate("ChartComparison",
                                             "A distance sweep cannot be compared with a frequency sweep.");
}

} // namespace lumo
