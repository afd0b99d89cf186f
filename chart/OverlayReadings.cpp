/*
 * Takes the current marker's position, asks overlayValuesAt what the compared sweeps read there,
 * and adds one line to the heading for each value.
 */
#include "chart/OverlayReadings.h"

#include "chart/MarkerTableEdits.h"
#include "chart/TfPelochildFrm.h"
#include "platform/LocaleFormat.h"

#include <QCoreApplication>

namespace lumo {

QString overlayReadings(const TfPelochildFrm &chart)
{
    const ChartComparison *c = chart.comparison();
    const int k = chart.markerCur;
    // The number test has to come before markers[k], because markerCur is -1 in a new chart
    // window.
    if (!c || !chart.lvFile || !TLVDataMarker2Array::isMarkerNumber(k) || !chart.lvFile->markers[k].use)
        return {};
    // The draw type picks both the trace that is read and its format: two decimals and dB for
    // return loss, three decimals without a unit otherwise.
    const bool rl = chart.renderSetting.drawType == lvrtRL;
    const SweepTrace trace = rl ? SweepTrace::ReturnLoss : SweepTrace::Vswr;
    const double position = chart.lvFile->markers[k].data.domainX;
    const bool distance = c->main.domain == SweepDomain::Distance;
    QString text = QCoreApplication::translate("OverlayReadings", "M%1 at %2 %3:")
                       .arg(k)
                       .arg(positionText(position), distance ? QStringLiteral("m") : QStringLiteral("MHz"));
    const std::vector<std::optional<double>> values = overlayValuesAt(*c, trace, position);
    // One index walks both lists, so values[i] has to belong to overlays[i].
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QString value = values[i] ? (rl ? formatFloat("%.2f", *values[i]) + QStringLiteral(" dB")
                                              : formatFloat("%.3f", *values[i]))
                                        : QCoreApplication::translate("OverlayReadings", "out of its range");
        text += QStringLiteral("\n%1: %2").arg(c->overlays[i].label, value);
    }
    return text;
}

} // namespace lumo
