#pragma once
// The JSON object that "lumo-cli info" prints for one measurement.
#include "measurement/TLVFile.h"

#include <string>

namespace lumo::cli {

// One line of JSON (no line break). `cable` is the cable model name; `withValues` adds all samples.
std::string infoJson(const std::string &fileLabel, const TLVFile &file, const std::string &cable,
                     bool withValues);

} // namespace lumo::cli
