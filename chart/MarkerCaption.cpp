/*
 * Builds the translated marker captions and recognises one by rebuilding them.
 */
#include "chart/MarkerCaption.h"

#include <QCoreApplication>

namespace lumo {

QString normalMarkerCaption(int n)
{
    return QCoreApplication::translate("MarkerCaption", "M%1").arg(n);
}

QString deltaMarkerCaption(int n)
{
    return QCoreApplication::translate("MarkerCaption", "D%1").arg(n);
}

std::optional<int> markerOfNormalCaption(const QString &text)
{
    // Whole texts are compared, so "M1" never matches "M12", whatever the translation.
    for (int n = 0; n <= 15; ++n) {
        if (text == normalMarkerCaption(n))
            return n;
    }
    return std::nullopt;
}

} // namespace lumo
