#pragma once
// A sweep read from either kind of file: a ".dat" measurement or a Touchstone file (S11), told apart by the
// file's extension.
#include "measurement/Sweep.h"

#include <optional>
#include <string>

namespace lumo {

struct SweepFileResult {
    std::optional<Sweep> sweep;
    std::string date;  // when it was measured, as the file says; empty when unknown
    std::string error; // why the file gave no sweep; empty on success
};

// Never throws: a file that cannot be read gives the file layer's reason, one that needs more memory than
// there is gives notEnoughMemoryReason.
SweepFileResult readSweepFile(const std::string &path);

} // namespace lumo
