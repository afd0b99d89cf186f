#pragma once
// The CSV form of a trace: one "%8.6f" line per sample ending in CR LF, nothing else.
#include "measurement/TLVFileData.h"

#include <cstddef>
#include <string>

namespace lumo {

// One value formatted as "%8.6f" with the given decimal separator (ASCII minus sign; non-finite values as
// "NAN", "INF", "-INF", padded to eight characters).
std::string formatFixed6(double value, char decimalSeparator = '.');

// The first `count` values of the trace (missing values count as 0), one line each.
std::string csvText(const TLVFileData &trace, std::size_t count, char decimalSeparator = '.');

} // namespace lumo
