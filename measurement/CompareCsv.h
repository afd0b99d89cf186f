#pragma once
// The CSV table of a comparison: one row per position of the main sweep, one column per sweep (main first)
// read at that position, and optionally the difference of the main and the first other sweep.
#include "measurement/SweepCompare.h"

#include <string>
#include <vector>

namespace lumo {

struct NamedSweep {
    std::string name; // the column's heading (a file name)
    const Sweep *sweep;
};

// A heading row, then "%8.6f" values; cells where a sweep does not reach stay empty. Columns are separated
// by ',' or, where the decimal separator is ',', by ';'. Lines end in CR LF like the plain export.
std::string compareCsvText(const NamedSweep &main, const std::vector<NamedSweep> &others, SweepTrace trace,
                           bool withDifference, char decimalSeparator = '.');

} // namespace lumo
