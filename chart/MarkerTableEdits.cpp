/*
 * Turns what is typed or chosen in the marker table into marker values and formats positions for
 * its cells; only giveFirstPosition writes to a marker, the one it is handed.
 */
#include "chart/MarkerTableEdits.h"

#include "measurement/RoundTo2.h"
#include "platform/LocaleFormat.h"

#include <cmath>

namespace lumo {

ValueRange typedPositionRange(const SweepGeometry &g)
{
    if (g.kind == SweepKind::Distance)
        return {g.startDistance, g.distance};
    const double lo = roundTo2(g.startFreqMHz());
    return {lo, roundTo2(lo + g.spanMHz())};
}

double typedPosition(const QString &text, ValueRange range, double present)
{
    const std::optional<double> typed = parseFloat(text);
    // A text that parses to infinity or not-a-number counts as no number, so the present position
    // stands in and is still bounded and rounded.
    double v = typed && std::isfinite(*typed) ? *typed : present;
    if (v < range.lo)
        v = range.lo;
    if (v > range.hi)
        v = range.hi;
    return roundTo2(v);
}

std::optional<int> referenceFromCell(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int n = text.mid(1).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

QString positionText(double position)
{
    return formatFloat("%4.2f", roundTo2(position));
}

void giveFirstPosition(TLVDataMarker2 &marker, const SweepGeometry &g)
{
    if (!marker.use || marker.have)
        return;
    // Set even when defaultMarkerPosition gives nothing, so a later call leaves this marker alone.
    marker.have = true;
    if (const std::optional<double> x = defaultMarkerPosition(g))
        marker.data.domainX = static_cast<float>(*x);
}

} // namespace lumo
