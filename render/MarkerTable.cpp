/*
 * Turns a marker's stored numbers into the texts shown on the chart and in the marker table, and
 * cuts the table's width into its four columns. markerLabel and markerRow both ask heldReference
 * whether a reference can be named, so a label and its table row agree on it. Marker slots are
 * counted from 1, which leaves 0 free to mean "no reference".
 */
#include "render/MarkerTable.h"

#include "measurement/TLVFile.h"
#include "platform/LocaleFormat.h"
#include "render/ChartLayout.h"
#include "render/RenderText.h"

namespace lumo {

TableColumns markerTableColumns(const QRect &r0, bool frequencyMode)
{
    // Integer units: a width of 540 gives u = 10, so in frequency mode the inner edges lie at 90,
    // 260 and 450, and the value column takes the remaining 90 pixels.
    const int u = r0.width() / 53;
    const int l = r0.x();
    const int t = r0.y();
    const int b = rectBottom(r0);
    const int e1 = 9 * u;
    const int e2 = (frequencyMode ? 26 : 27) * u;
    const int e3 = (frequencyMode ? 45 : 47) * u;
    return TableColumns{rectLTRB(l, t, l + e1, b), rectLTRB(l + e1, t, l + e2, b),
                        rectLTRB(l + e2, t, l + e3, b), rectLTRB(l + e3, t, rectRight(r0), b)};
}

int heldReference(const TLVFile &lv, int k)
{
    const auto &m = lv.markers[k];
    const int r = m.data.reference;
    // The range test must come first, because r indexes lv.markers in the last condition.
    if (r < 1 || r > 15 || r == k || !lv.markers[r].use)
        return 0;
    return r;
}

QString markerLabel(const TLVFile &lv, int k)
{
    const auto &m = lv.markers[k];
    if (m.data.markerType == 0)
        return QStringLiteral("M%1").arg(k);
    QString label = QStringLiteral("D%1").arg(k);
    if (const int r = heldReference(lv, k)) {
        const bool normal = lv.markers[r].data.markerType == 0;
        label += (normal ? QStringLiteral("(M%1)") : QStringLiteral("(D%1)")).arg(r);
    }
    return label;
}

MarkerRow markerRow(const TLVFile &lv, int k)
{
    const auto &m = lv.markers[k];
    MarkerRow row;
    row.position = formatFloat("%4.2f", m.data.domainX);
    row.value = formatFloat("%4.3f", m.data.domainY);
    const int r = m.data.markerType == 1 ? heldReference(lv, k) : 0;
    if (r != 0) {
        const auto &ref = lv.markers[r];
        row.name = (ref.data.markerType == 0 ? QStringLiteral("D%1(M%2)") : QStringLiteral("D%1(D%2)"))
                       .arg(k)
                       .arg(r);
        // Rounding before subtracting makes the delta match the two printed positions: 10.004 and
        // 5.006 give 10.00 - 5.01 = 4.99, not 5.00.
        const double d = roundTo2(roundTo2(m.data.domainX) - roundTo2(ref.data.domainX));
        row.delta = formatFloat(" %4.2f", d);
        if (d != 0)
            row.glyph = QStringLiteral("△");
    } else if (m.data.markerType == 1) {
        row.name = QStringLiteral("D%1").arg(m.data.markerIndex);
    } else {
        row.name = QStringLiteral("M%1").arg(m.data.markerIndex);
    }
    return row;
}

} // namespace lumo
