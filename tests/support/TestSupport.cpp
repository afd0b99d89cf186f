/*
 * Supplies test data: files under the compiled-in source directory, and a computed cable sweep
 * that needs no file.
 */
#include "support/TestSupport.h"

#include <QFile>

#include <cmath>
#include <numbers>

namespace lumo::test {

QString sourcePath(const QString &relative)
{
    return QStringLiteral(LUMO_SOURCE_DIR) + QLatin1Char('/') + relative;
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray reflectionAt20m(int points, double firstMHz, double lastMHz)
{
    QByteArray text = "# MHz S RI R 50\n";
    for (int k = 0; k < points; ++k) {
        // Dividing by points - 1 includes both end frequencies, so points must be at least 2.
        const double mhz = firstMHz + (lastMHz - firstMHz) * k / (points - 1);
        // The 40 m round trip takes about 166.8 ns, so the phase turns once per roughly 6 MHz.
        const double phase = -2 * std::numbers::pi * mhz * 1e6 * (2 * 20.0 / (299792458.0 * 0.8));
        text += QByteArray::number(mhz, 'f', 6) + ' ' + QByteArray::number(0.5 * std::cos(phase), 'g', 12) +
                ' ' + QByteArray::number(0.5 * std::sin(phase), 'g', 12) + '\n';
    }
    return text;
}

} // namespace lumo::test
