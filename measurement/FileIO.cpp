/*
 * Wraps FileReader and FileReplacement into single calls that read a file within a byte limit or
 * replace it whole.
 */
#include "measurement/FileIO.h"

#include "measurement/FileError.h"
#include "measurement/FileReader.h"
#include "measurement/FileReplacement.h"

#include <algorithm>

namespace lumo {
namespace {

[[noreturn]] void failTooLarge(const std::string &path, std::uint64_t maxBytes)
{
    throw FileError(path, std::make_error_code(std::errc::file_too_large),
                    "larger than " + std::to_string(maxBytes) + " bytes, the most such a file can hold");
}

} // namespace

std::vector<std::uint8_t> readFilePrefix(const std::string &path, std::uint64_t maxBytes,
                                         std::uint64_t &totalSize)
{
    FileReader file(path);
    std::vector<std::uint8_t> bytes = file.readUpTo(maxBytes);
    // Fewer bytes than asked for means the end was reached, so their count is the size. Otherwise
    // the size at opening counts: a 5000-byte file read with maxBytes 100 gives 5000.
    totalSize =
        bytes.size() < maxBytes ? bytes.size() : std::max<std::uint64_t>(bytes.size(), file.sizeAtOpen());
    return bytes;
}

std::vector<std::uint8_t> readWholeFile(const std::string &path, std::uint64_t maxBytes)
{
    FileReader file(path);
    // Refuses an oversized file before any memory is taken for its content.
    if (file.sizeAtOpen() > maxBytes)
        failTooLarge(path, maxBytes);
    // One byte more than allowed tells a file that grew since it was opened.
    std::vector<std::uint8_t> bytes = file.readUpTo(maxBytes + 1);
    if (bytes.size() > maxBytes)
        failTooLarge(path, maxBytes);
    return bytes;
}

void writeFileAtomically(const std::string &path, std::span<const std::uint8_t> bytes)
{
    // If write throws, commit is never reached and the destructor discards the temporary file.
    FileReplacement file(path);
    file.write(bytes);
    file.commit();
}

} // namespace lumo
