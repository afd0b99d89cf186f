#include "measurement/MeasurementLayout.h"

#include "measurement/FileIO.h"
#include "measurement/TLVFile.h"

namespace lumo {

std::optional<std::string> measurementLayoutProblem(std::span<const std::uint8_t> bytes,
                                                    std::uint64_t totalSize)
{
    const std::uint64_t s = totalSize;
    auto available = [&](std::uint64_t end) { return s >= end && bytes.size() >= end; };
    const std::string size = "size " + std::to_string(s) + " bytes";
    auto problem = [](const std::string &why) {
        return std::optional<std::string>("not a measurement file: " + why);
    };

    if (!available(TLVFileHeader::size))
        return problem(size + " is smaller than the file header (398 bytes)");
    const TLVFileHeader header = TLVFileHeader::decode(bytes);
    if (!available(TLVFile::headersSize))
        return problem(size + " is smaller than the headers (436 bytes)");
    if (header.len < 0)
        return problem("its header gives a negative length (" + std::to_string(header.len) + ")");
    const std::uint64_t announced = static_cast<std::uint64_t>(header.len) + TLVFileHeader::size;
    if (s != announced)
        return problem(size + " does not match its header (expects " + std::to_string(announced) + ")");

    const TLVDataHeader dataHeader = TLVDataHeader::decode(bytes.subspan(TLVFileHeader::size));
    const std::size_t n = dataHeader.dataCount;
    const std::size_t trailOffset = TLVFile::headersSize + 4 * n;
    const std::string samples = std::to_string(n) + " samples";
    if (!available(trailOffset))
        return problem(size + " is too small for " + samples + " (needs " + std::to_string(trailOffset) +
                       ")");
    const std::size_t markersOffset = trailOffset + TLVDataTrail::size;
    if (!available(markersOffset))
        return problem(size + " is too small for " + samples + " and the trail (needs " +
                       std::to_string(markersOffset) + ")");

    // A negative count is a damaged file, not an error of ours.
    const TLVDataTrail trail = TLVDataTrail::decode(bytes.subspan(trailOffset));
    if (trail.markerCount < 0)
        return problem("negative marker count (" + std::to_string(trail.markerCount) + ")");
    const std::size_t m = static_cast<std::size_t>(trail.markerCount);
    const std::size_t end = markersOffset + TLVDataMarker::size * m;
    if (!available(end))
        return problem(size + " is too small for " + std::to_string(m) + " markers (needs " +
                       std::to_string(end) + ")");
    return std::nullopt;
}

std::optional<std::string> measurementFileProblem(const std::string &fn)
{
    std::uint64_t totalSize = 0;
    const std::vector<std::uint8_t> bytes = readFilePrefix(fn, TLVFile::maxMeasurementSize, totalSize);
    return measurementLayoutProblem(bytes, totalSize);
}

} // namespace lumo
