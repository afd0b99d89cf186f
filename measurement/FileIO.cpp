#include "measurement/FileIO.h"

#include "measurement/FileError.h"
#include "measurement/FileReader.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace lumo {
namespace {

[[noreturn]] void fail(const std::string &path, int error)
{
    throw FileError(path, std::error_code(error, std::generic_category()));
}

[[noreturn]] void failTooLarge(const std::string &path, std::uint64_t maxBytes)
{
    throw FileError(path, std::make_error_code(std::errc::file_too_large),
                    "larger than " + std::to_string(maxBytes) + " bytes, the most such a file can hold");
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

void writeAll(const std::string &path, int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            fail(path, errno);
        }
        done += static_cast<std::size_t>(put);
    }
}

std::string folderOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates a new, empty temporary file beside `target`; its permissions follow the umask like any new file.
// Errors name `path`, the name the caller gave.
int createTemporaryBeside(const std::string &path, const std::string &target, std::string &tempPath)
{
    std::random_device device;
    std::mt19937_64 random(device());
    const std::string prefix = folderOf(target) + "/." + baseNameOf(target) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = prefix + std::to_string(random() % 1000000000) + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            fail(path, errno);
    }
    fail(path, EEXIST);
}

// The file a write to `path` lands in: symbolic links are followed to their final target (which need not
// exist yet), relative targets taken from the link's folder, as editors do.
std::string writeTarget(const std::string &path)
{
    std::string target = path;
    for (int depth = 0;; ++depth) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target;
        if (depth == 40)
            fail(path, ELOOP);
        std::string link(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 256, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0)
            fail(path, errno);
        link.resize(static_cast<std::size_t>(length));
        target = link.starts_with('/') ? link : folderOf(target) + "/" + link;
    }
}

// A device or pipe is written into, not replaced: there is no file to replace atomically.
void writeInPlace(const std::string &path, const std::string &target, std::span<const std::uint8_t> bytes)
{
    Descriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.get() < 0)
        fail(path, errno);
    writeAll(path, fd.get(), bytes);
    if (::close(fd.release()) != 0)
        fail(path, errno);
}

} // namespace

std::vector<std::uint8_t> readFilePrefix(const std::string &path, std::uint64_t maxBytes,
                                         std::uint64_t &totalSize)
{
    FileReader file(path);
    std::vector<std::uint8_t> bytes = file.readUpTo(maxBytes);
    totalSize =
        bytes.size() < maxBytes ? bytes.size() : std::max<std::uint64_t>(bytes.size(), file.sizeAtOpen());
    return bytes;
}

std::vector<std::uint8_t> readWholeFile(const std::string &path, std::uint64_t maxBytes)
{
    FileReader file(path);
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
    const std::string target = writeTarget(path);
    struct stat old {};
    const bool hadOld = ::stat(target.c_str(), &old) == 0;
    if (hadOld && S_ISDIR(old.st_mode))
        fail(path, EISDIR);
    if (hadOld && !S_ISREG(old.st_mode)) {
        writeInPlace(path, target, bytes);
        return;
    }

    std::string tempPath;
    Descriptor fd(createTemporaryBeside(path, target, tempPath));
    try {
        writeAll(path, fd.get(), bytes);
        if (hadOld && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
            fail(path, errno);
        if (::fsync(fd.get()) != 0)
            fail(path, errno);
        if (::close(fd.release()) != 0)
            fail(path, errno);
        if (::rename(tempPath.c_str(), target.c_str()) != 0)
            fail(path, errno);
    } catch (...) {
        ::unlink(tempPath.c_str());
        throw;
    }
}

} // namespace lumo
