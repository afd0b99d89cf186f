#pragma once
// One trace derived from the samples: a value per sample and its range.
#include <vector>

struct TLVFileData {
    std::vector<double> values;
    double min = 0; // smallest value; 0 when there are none
    double max = 0; // largest value; 0 when there are none

    bool operator==(const TLVFileData &) const = default;
};

using PLVFileData = TLVFileData *;
