#pragma once
// Reading Touchstone 1.x and 2.0 files. Every error names the line it was found on; a file with an
// error yields no data at all, never part of it.
#include "measurement/TouchstoneData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumo {

struct TouchstoneResult {
    std::optional<TouchstoneData> data;
    int errorLine = 0; // 1-based line of the fault; 0 when the fault is the file as a whole
    std::string error; // empty on success

    explicit operator bool() const { return data.has_value(); }
    // "line 12: ..." or the bare message when no line applies.
    std::string message() const;
};

// The largest Touchstone file read (a million two-port points written generously fit).
inline constexpr std::uint64_t maxTouchstoneBytes = 256ull << 20;

// The longest line read, its comment aside: one record of a 99-port network, numbers written at full
// precision, needs about half of it.
inline constexpr std::size_t maxTouchstoneLineBytes = 1u << 20;

// The largest magnitude of a reflection parameter read (+100 dB): far beyond any network, yet small enough
// that nothing computed from a sweep of such values overflows.
inline constexpr double maxTouchstoneMagnitude = 1e5;

// Port count named by a file name's extension: ".s1p" → 1, ".S2P" → 2; 0 when it names none.
int touchstonePortsFromName(std::string_view fileName);

// True when the name ends in a Touchstone extension (".sNp" or ".ts").
bool isTouchstoneName(std::string_view fileName);

// Parses the text of a file. `portsFromName` is the extension's port count, which the 1.x form needs
// (2.0 files name their ports themselves); 0 when unknown.
TouchstoneResult parseTouchstone(std::string_view text, int portsFromName);

// Reads and parses a file, a chunk at a time: memory holds one line and the data read so far. A file larger
// than maxTouchstoneBytes is refused before it is read. Throws lumo::FileError when the file cannot be read.
TouchstoneResult readTouchstoneFile(const std::string &path);

} // namespace lumo
