#pragma once
// Reading and atomically replacing whole files. Both throw lumo::FileError on failure.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lumo {

// Reads at most `maxBytes` bytes from the start of the file; `totalSize` receives the file's full size.
std::vector<std::uint8_t> readFilePrefix(const std::string &path, std::uint64_t maxBytes,
                                         std::uint64_t &totalSize);

// Reads the whole file.
std::vector<std::uint8_t> readWholeFile(const std::string &path);

// Writes `bytes` to a temporary file in the target's folder and renames it over `path`, so the target is
// either the old file or the complete new one. An existing target's permissions are kept.
void writeFileAtomically(const std::string &path, std::span<const std::uint8_t> bytes);

} // namespace lumo
