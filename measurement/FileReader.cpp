/*
 * Opens a regular file and reads it forward through one descriptor. The constructor settles the
 * file's kind and size; readUpTo sizes its buffer from that and fills it through readInto, which
 * alone advances the position. Successive reads therefore continue where the last one ended.
 */
#include "measurement/FileReader.h"

#include "measurement/SystemCallFailure.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumo {

FileReader::FileReader(const std::string &path) : m_path(path)
{
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        failWithErrno(path, errno);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        // Closing may overwrite errno, so it is saved first. The descriptor is closed by hand
        // because a throwing constructor runs no destructor.
        const int error = errno;
        ::close(m_fd);
        failWithErrno(path, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(m_fd);
        if (S_ISDIR(st.st_mode))
            failWithErrno(path, EISDIR);
        throw FileError(path, std::make_error_code(std::errc::invalid_argument), "not a regular file");
    }
    m_sizeAtOpen = static_cast<std::uint64_t>(st.st_size);
}

FileReader::~FileReader()
{
    ::close(m_fd);
}

std::size_t FileReader::readInto(std::span<std::uint8_t> into)
{
    std::size_t filled = 0;
    // A read may deliver less than asked, so only a result of zero counts as the end.
    while (filled < into.size()) {
        const ssize_t got = ::read(m_fd, into.data() + filled, into.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failWithErrno(m_path, errno);
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    m_position += filled;
    return filled;
}

std::vector<std::uint8_t> FileReader::readUpTo(std::uint64_t count)
{
    // With 10 bytes left and count 100 the buffer gets 11; reading 10 leaves it unfilled, which
    // proves the end and skips the loop below.
    const std::uint64_t left = m_sizeAtOpen > m_position ? m_sizeAtOpen - m_position : 0;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::uint64_t>(count, left + 1)));
    std::size_t filled = readInto(bytes);
    constexpr std::size_t chunk = 1 << 16;
    while (filled == bytes.size() && filled < count) {
        bytes.resize(filled + static_cast<std::size_t>(std::min<std::uint64_t>(chunk, count - filled)));
        filled += readInto(std::span(bytes).subspan(filled));
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace lumo
