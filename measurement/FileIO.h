#pragma once
// Reading and atomically replacing whole files. Both throw lumo::FileError on failure.
//
// Reads take regular files only: a directory, device, pipe or socket is refused before a byte is read, and
// opening never blocks (a pipe without a writer would). Every read is bounded by what the caller's kind of
// file can hold.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lumo {

// Reads at most `maxBytes` bytes from the start of the file; `totalSize` receives the file's full size.
std::vector<std::uint8_t> readFilePrefix(const std::string &path, std::uint64_t maxBytes,
                                         std::uint64_t &totalSize);

// Reads the whole file. A file larger than maxBytes is refused with an error naming the limit.
std::vector<std::uint8_t> readWholeFile(const std::string &path, std::uint64_t maxBytes);

// Replaces the file at `path` by `bytes` as a whole (see FileReplacement.h): the target is either the old
// file or the complete new one; links stay, devices and pipes are written into in place. Errors name `path`.
void writeFileAtomically(const std::string &path, std::span<const std::uint8_t> bytes);

} // namespace lumo
