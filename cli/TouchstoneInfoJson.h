#pragma once
// The JSON object that "lumo-cli info" prints for one Touchstone file.
#include "measurement/TouchstoneData.h"

#include <string>

namespace lumo::cli {

// One line of JSON (no line break): format, version, ports, reference impedance, point count, first and last
// frequency in Hz; `withValues` adds the frequencies and the return loss and VSWR of S11.
std::string touchstoneInfoJson(const std::string &fileLabel, const TouchstoneData &data, bool withValues);

} // namespace lumo::cli
