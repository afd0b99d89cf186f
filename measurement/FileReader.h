#pragma once
// A regular file opened for reading and read on from its start, into storage the caller already has or
// into new bytes. Opening refuses a directory, device, pipe or socket before a byte is read, and never
// blocks (a pipe without a writer would). Errors throw lumo::FileError with the path and the system's reason.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lumo {

class FileReader {
public:
    explicit FileReader(const std::string &path);
    ~FileReader();
    FileReader(const FileReader &) = delete;
    FileReader &operator=(const FileReader &) = delete;

    // The file's size when it was opened.
    std::uint64_t sizeAtOpen() const { return m_sizeAtOpen; }

    // Reads on until `into` is full or the file ends; answers how many bytes it read.
    std::size_t readInto(std::span<std::uint8_t> into);

    // Reads on, at most `count` bytes, into new bytes: at once what the file held when it was opened (and one
    // byte more, so that its end shows), then in chunks what it grew by since.
    std::vector<std::uint8_t> readUpTo(std::uint64_t count);

private:
    std::string m_path;
    int m_fd = -1;
    std::uint64_t m_sizeAtOpen = 0;
    std::uint64_t m_position = 0;
};

} // namespace lumo
