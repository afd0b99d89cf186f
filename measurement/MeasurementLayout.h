#pragma once
// Whether bytes are laid out as a measurement file: the file header's length matches the size, and the
// samples, the trail and the marker records its headers announce all lie within it. When they do not, the
// reason for the user: "not a measurement file: size 212 bytes does not match its header (expects 1450)".
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace lumo {

// Why the start `bytes` of a stream of `totalSize` bytes is not a measurement, or nothing when it is laid out
// as one.
std::optional<std::string> measurementLayoutProblem(std::span<const std::uint8_t> bytes,
                                                    std::uint64_t totalSize);

// The same for a measurement read in pieces, its samples apart: `headers` are the first bytes read (up to
// the 436 bytes of both headers), `fromTrail` the bytes read from the trail on (the 4 bytes of each sample
// after the headers lie between them), and `bytesRead` counts every byte read, the samples' included.
std::optional<std::string> measurementLayoutProblem(std::span<const std::uint8_t> headers,
                                                    std::span<const std::uint8_t> fromTrail,
                                                    std::uint64_t bytesRead, std::uint64_t totalSize);

// The same for the file fn (read as a load reads it): why it is not a measurement, or nothing. Throws
// lumo::FileError when it cannot be read.
std::optional<std::string> measurementFileProblem(const std::string &fn);

} // namespace lumo
