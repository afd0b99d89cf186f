#pragma once
// Measurement files for the chart tests, built byte by byte.
#include "measurement/TLVFile.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace lumo::test {

struct MarkerRecipe {
    int index = 1;
    int type = 0;
    float x = 0;
    int reference = 0;
};

struct MeasurementRecipe {
    int dtfType = 0;            // 0 distance, 1 frequency
    int modeType = 0;           // 0 opens as return loss, 1 as VSWR
    std::vector<float> samples; // dB for a distance sweep, VSWR for a frequency sweep
    int distance = 100;         // metres
    quint32 centerFreqKHz = 1500000;
    quint32 spanHz = 1000000000;
    float limit = -20;
    std::vector<MarkerRecipe> markers;
    QByteArray title = "Feeder A";
    QByteArray subTitle = "Sector 2";
};

// The bytes of a measurement file.
QByteArray measurementBytes(const MeasurementRecipe &sweep);
// The measurement loaded from those bytes, written under dir.
std::unique_ptr<TLVFile> loadMeasurement(const MeasurementRecipe &sweep, const QTemporaryDir &dir,
                                         const QString &name = QStringLiteral("m.dat"));

// A trace of n samples: a low floor with a few bumps, the highest at 3/4 of the sweep.
std::vector<float> bumpyTrace(int n);

} // namespace lumo::test
