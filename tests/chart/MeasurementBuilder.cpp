/*
 * Builds the bytes of a measurement file in memory, writes them to a temporary directory and loads
 * them through TLVFile, so chart tests start from data that passed the real loader. The recipe
 * supplies the values, and bumpyTrace() makes samples with known peaks.
 */
#include "MeasurementBuilder.h"

#include <QDataStream>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lumo::test {

namespace {

void putText(QByteArray &bytes, int offset, int size, const QByteArray &text)
{
    // Longer text is cut at the field size without a terminator; shorter text keeps the zeros
    // already there.
    std::memcpy(bytes.data() + offset, text.constData(), std::min<qsizetype>(size, text.size()));
}

} // namespace

QByteArray measurementBytes(const MeasurementRecipe &sweep)
{
    const int n = static_cast<int>(sweep.samples.size());
    const int m = static_cast<int>(sweep.markers.size());
    QByteArray header(398, '\0');
    putText(header, 4, 64, "LA-100");
    putText(header, 68, 64, "SN0042");
    putText(header, 132, 64, "1.0.3");
    putText(header, 196, 32, "2026-03-01 10:20:30");
    putText(header, 228, 64, sweep.title);
    putText(header, 292, 64, sweep.subTitle);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream defaults to big-endian and writes floats as 8 bytes, so both settings are
    // needed.
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    // Counts 38 bytes of sweep header, 4 per sample, 6 for limit and marker count, and 46 per
    // marker: 401 samples and one marker give 1694.
    out << qint32(38 + 4 * n + 6 + 46 * m);
    // Header offsets include the length just written, hence the skipped 4 bytes.
    out.writeRawData(header.constData() + 4, 352);
    out << 37.5f << 127.0f << qint16(sweep.modeType);
    out.writeRawData(QByteArray(32, '\0').constData(), 32);
    // Sweep header.
    out << quint16(sweep.dtfType) << sweep.centerFreqKHz << sweep.spanHz << quint16(3) << quint16(880)
        << quint16(120) << qint16(0) << quint16(sweep.distance) << float(sweep.distance) << quint16(n)
        << quint16(0) << quint32(sweep.spanHz / std::max(1, n - 1)) << quint32(2500) << quint16(n);
    for (float s : sweep.samples)
        out << s;
    out << sweep.limit << qint16(m);
    for (const MarkerRecipe &mk : sweep.markers) {
        out << quint16(mk.index) << quint16(mk.type) << mk.x << 0.0f << quint16(mk.reference);
        out.writeRawData(QByteArray(32, '\0').constData(), 32);
    }
    return bytes;
}

std::unique_ptr<TLVFile> loadMeasurement(const MeasurementRecipe &sweep, const QTemporaryDir &dir,
                                         const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(measurementBytes(sweep)) < 0)
        return nullptr;
    // Flushes the data before the loader opens the path.
    file.close();
    auto lv = std::make_unique<TLVFile>();
    if (!lv->loadFromFile(path.toStdString()))
        return nullptr;
    return lv;
}

std::vector<float> bumpyTrace(int n)
{
    std::vector<float> v(n);
    for (int i = 0; i < n; ++i) {
        // The lower bound of 1 avoids dividing by zero for a single sample.
        const double t = static_cast<double>(i) / std::max(1, n - 1);
        v[i] = static_cast<float>(-35 + 8 * std::exp(-std::pow((t - 0.25) / 0.03, 2)) +
                                  20 * std::exp(-std::pow((t - 0.75) / 0.03, 2)) + 2 * std::sin(40 * t));
    }
    return v;
}

} // namespace lumo::test
