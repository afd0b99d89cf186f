/*
 * Splits the filter at each bar and takes the parts in pairs, a description and its pattern list,
 * to build one Qt filter per pair.
 */
#include "platform/FileFilter.h"

namespace lumo {

QStringList qtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // With three parts the loop ends after i = 0, since 2 + 1 is not below 3.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &p : patterns)
            p = p.trimmed();
        result << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.join(QLatin1Char(' ')));
    }
    return result;
}

} // namespace lumo
