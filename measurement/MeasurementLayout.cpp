/*
 * Checks a measurement's headers, trail and marker count against its size, stopping at the first
 * part that does not fit. layoutProblem does the work for the three public functions, which differ
 * in how they hand it the bytes and the trail. Each step decodes a length or count that a later
 * step needs, so the order matters: a part is decoded after its bytes are known to be there.
 */
#include "measurement/MeasurementLayout.h"

#include "measurement/FileIO.h"
#include "measurement/TLVFile.h"

namespace lumo {

namespace {

// The checks on the headers (the first bytes read, up to the 436 of both headers) and the trail, which
// trailAt(offset) gives once the bytes read reach past it; `bytesRead` counts every byte read.
template <typename TrailAt>
std::optional<std::string> layoutProblem(std::span<const std::uint8_t> headers, TrailAt trailAt,
                                         std::uint64_t bytesRead, std::uint64_t totalSize)
{
    const std::uint64_t s = totalSize;
    // Both sizes count: the stream may be longer than what was read, and decoding must stay within
    // the bytes at hand.
    auto available = [&](std::uint64_t end) { return s >= end && bytesRead >= end; };
    auto size = [&] { return "size " + std::to_string(s) + " bytes"; };
    auto problem = [](const std::string &why) {
        return std::optional<std::string>("not a measurement file: " + why);
    };

    if (!available(TLVFileHeader::size))
        return problem(size() + " is smaller than the file header (398 bytes)");
    const TLVFileHeader header = TLVFileHeader::decode(headers);
    if (!available(TLVFile::headersSize))
        return problem(size() + " is smaller than the headers (436 bytes)");
    // Tested before the cast: -1 would wrap and give an announced size of 397, and the message
    // would show that instead of the real cause.
    if (header.len < 0)
        return problem("its header gives a negative length (" + std::to_string(header.len) + ")");
    const std::uint64_t announced = static_cast<std::uint64_t>(header.len) + TLVFileHeader::size;
    if (s != announced)
        return problem(size() + " does not match its header (expects " + std::to_string(announced) + ")");

    const TLVDataHeader dataHeader = TLVDataHeader::decode(headers.subspan(TLVFileHeader::size));
    const std::size_t n = dataHeader.dataCount;
    // 1000 samples put the trail at 436 + 4 * 1000 = 4436.
    const std::size_t trailOffset = TLVFile::headersSize + 4 * n;
    auto samples = [&] { return std::to_string(n) + " samples"; };
    if (!available(trailOffset))
        return problem(size() + " is too small for " + samples() + " (needs " + std::to_string(trailOffset) +
                       ")");
    const std::size_t markersOffset = trailOffset + TLVDataTrail::size;
    if (!available(markersOffset))
        return problem(size() + " is too small for " + samples() + " and the trail (needs " +
                       std::to_string(markersOffset) + ")");

    // A negative count is a damaged file, not an error of ours.
    const TLVDataTrail trail = TLVDataTrail::decode(trailAt(trailOffset));
    if (trail.markerCount < 0)
        return problem("negative marker count (" + std::to_string(trail.markerCount) + ")");
    const std::size_t m = static_cast<std::size_t>(trail.markerCount);
    const std::size_t end = markersOffset + TLVDataMarker::size * m;
    if (!available(end))
        return problem(size() + " is too small for " + std::to_string(m) + " markers (needs " +
                       std::to_string(end) + ")");
    return std::nullopt;
}

} // namespace

std::optional<std::string> measurementLayoutProblem(std::span<const std::uint8_t> bytes,
                                                    std::uint64_t totalSize)
{
    // bytesRead is the span's own length here, so the subspan is taken after the check that the
    // trail lies inside it.
    return layoutProblem(
        bytes, [&](std::size_t trailOffset) { return bytes.subspan(trailOffset); }, bytes.size(), totalSize);
}

std::optional<std::string> measurementLayoutProblem(std::span<const std::uint8_t> headers,
                                                    std::span<const std::uint8_t> fromTrail,
                                                    std::uint64_t bytesRead, std::uint64_t totalSize)
{
    // The offset is ignored because fromTrail already starts at the trail.
    return layoutProblem(
        headers, [&](std::size_t) { return fromTrail; }, bytesRead, totalSize);
}

std::optional<std::string> measurementFileProblem(const std::string &fn)
{
    std::uint64_t totalSize = 0;
    // The read is capped, while totalSize receives the size of the whole file, which the header's
    // length is compared with.
    const std::vector<std::uint8_t> bytes = readFilePrefix(fn, TLVFile::maxMeasurementSize, totalSize);
    return measurementLayoutProblem(bytes, totalSize);
}

} // namespace lumo
