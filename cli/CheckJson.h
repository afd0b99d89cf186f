#pragma once
// The JSON object that "lumo-cli check" prints for one measurement: its limit verdict and fault table.
#include "measurement/FaultTable.h"
#include "measurement/LimitVerdict.h"

#include <string>
#include <vector>

namespace lumo::cli {

// "rl" or "vswr"; "pass", "fail" or "none".
const char *traceName(JudgedTrace trace);
const char *verdictName(Verdict verdict);

// One line of JSON (no line break).
std::string checkJson(const std::string &fileLabel, const LimitVerdict &verdict,
                      const std::vector<Fault> &faults);

} // namespace lumo::cli
