#pragma once
// Loading either kind of sweep file (a ".dat" measurement or a Touchstone file) as a Sweep.
#include "cli/Command.h"
#include "measurement/Sweep.h"

#include <optional>

namespace lumo::cli {

// The sweep of a file (S11 of a Touchstone file); on failure reports "<path>: <reason>" and gives nothing.
std::optional<Sweep> loadSweep(const QString &path, CommandIo &io);

} // namespace lumo::cli
