#pragma once
// Loading a measurement file (a ".dat" file, or a Touchstone file by its extension) with the reason for the
// user when it does not load: the system's ("No such file or directory") or the layout check's ("not a
// measurement file: size 212 bytes does not match its header (expects 1450)", "line 7: ...").
#include <optional>
#include <string>

class TLVFile;

namespace lumo {

// Why a file that needs more memory than there is to be had does not load.
inline constexpr const char *notEnoughMemoryReason = "not enough memory to read the file";

// Loads fn into file. Nothing when it loaded; otherwise why not, and file is to be thrown away. A load that
// runs out of memory fails with notEnoughMemoryReason, and what other files hold stays as it was.
std::optional<std::string> loadMeasurementFile(TLVFile &file, const std::string &fn);

} // namespace lumo
