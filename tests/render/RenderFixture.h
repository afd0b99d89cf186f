#pragma once
// Measurements built in memory for the renderer tests: written with saveToStream and read back, so headers,
// traces and marker slots are derived exactly as for a file.
#include "measurement/TLVFile.h"

#include <functional>
#include <string>

namespace lumo::test {

struct SweepRecipe {
    int dtfType = 0;        // 0 distance, 1 frequency
    int count = 1000;       // samples
    double distance = 100;  // metres (distance sweeps, whole metres)
    double centerMHz = 900; // frequency sweeps
    double spanMHz = 100;   // frequency sweeps
    float limit = -20;      // dB or VSWR
    std::string title = "Feeder A";
    std::string subTitle = "Sector 2";
    std::function<float(int)> sample; // default: a gentle slope
};

TLVFile makeMeasurement(const SweepRecipe &sweep);

// Switches marker k on as a normal (type 0) or delta marker (type 1) at x, with a reference.
void setMarker(TLVFile &lv, int k, int type, float x, int reference = 0);

} // namespace lumo::test
