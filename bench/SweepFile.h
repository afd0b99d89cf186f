/*
 * Builds the whole file in memory: a length field, a 394-byte header, a 38-byte block of settings,
 * the samples, a 6-byte trailer and 46 bytes per marker. The stream writes strictly in sequence,
 * so the order and width of each field are the layout.
 */
#pragma once
// A distance sweep of 65,535 samples with four markers in the measurement file layout, for the benchmarks
// that need a full-size chart.
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <cmath>

namespace lumo::bench {

inline constexpr int kSweepSamples = 65535;

inline QByteArray sweepBytes()
{
    const int samples = kSweepSamples;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Without this, QDataStream would write each float as an 8-byte double.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    const int markers = 4;
    // Counts what follows the header, excluding this field: 38 + 262140 + 6 + 184 = 262368.
    out << qint32(38 + 4 * samples + 6 + 46 * markers);
    QByteArray header(394, '\0');
    // Each replacement is as long as the range it replaces, so the header stays 394 bytes.
    header.replace(0, 6, "LA-100");
    header.replace(224, 10, "Bench line");
    header.replace(360, 2, QByteArray("\0\0", 2)); // modeType 0: return loss
    out.writeRawData(header.constData(), header.size());
    out << quint16(0) << quint32(1500000) << quint32(1000000000) << quint16(3) << quint16(880) << quint16(120)
        << qint16(0) << quint16(1000) << 1000.0f << quint16(samples) << quint16(0) << quint32(0)
        << quint32(153) << quint16(samples);
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / (samples - 1);
        out << static_cast<float>(-35 + 20 * std::exp(-std::pow((t - 0.75) / 0.01, 2)) +
                                  3 * std::sin(900 * t));
    }
    out << -20.0f << qint16(markers);
    for (int k = 1; k <= markers; ++k) {
        out << quint16(k) << quint16(0) << static_cast<float>(200 * k) << 0.0f << quint16(k);
        out.writeRawData(QByteArray(32, '\0').constData(), 32);
    }
    return bytes;
}

} // namespace lumo::bench
