#pragma once
// Loading a measurement file (a ".dat" file, or a Touchstone file by its extension) with the reason for the
// user when it does not load: the system's ("No such file or directory") or the layout check's ("not a
// measurement file: size 212 bytes does not match its header (expects 1450)", "line 7: ...").
#include <optional>
#include <string>

class TLVFile;

namespace lumo {

// Loads fn into file. Nothing when it loaded; otherwise why not, and file is to be thrown away.
std::optional<std::string> loadMeasurementFile(TLVFile &file, const std::string &fn);

} // namespace lumo
