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

// One line of JSON (no line break): the file, the judged trace ("rl" or "vswr"), its quantity and unit
// ("return loss" in "dB", or "VSWR" as a "ratio"), the limit as judged (return loss: its magnitude), the
// verdict and why there is none, the worst point, the margin, the excursions and the faults. Return-loss
// values are positive (-20 log10 |Γ|); infinite numbers are the strings "inf" and "-inf".
std::string checkJson(const std::string &fileLabel, const LimitVerdict &verdict,
                      const std::vector<Fault> &faults);

} // namespace lumo::cli
