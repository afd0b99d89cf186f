#include "measurement/FileReplacement.h"

#include "measurement/OutputLinks.h"
#include "measurement/SystemCallFailure.h"
#include "measurement/TemporaryFileNames.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace lumo {
namespace {

std::string baseNameOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A hidden name beside target that is unlikely to exist.
std::string temporaryNameBeside(const std::string &target)
{
    static thread_local std::mt19937_64 random{std::random_device{}()};
    return folderOf(target) + "/." + baseNameOf(target) + "." + std::to_string(random() % 1000000000) +
           ".tmp";
}

// A nameless file can be given a name through /proc; without it only a privileged process could.
bool canNameNamelessFiles()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

constexpr int attempts = 100;

// The first fresh temporary name beside target that `take` makes its own; `take` answers false with errno
// EEXIST for a name already in use, and any other failure fails the write of path.
template <typename Take>
std::string freshTemporaryName(const std::string &path, const std::string &target, Take take)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string name = temporaryNameBeside(target);
        if (take(name))
            return name;
        if (errno != EEXIST)
            failWithErrno(path, errno);
    }
    failWithErrno(path, EEXIST);
}

} // namespace

FileReplacement::FileReplacement(std::string path) : m_path(std::move(path))
{
    m_target = outputTarget(m_path);
    struct stat existing {};
    // The system follows the links here (they passed the rule above): /dev/stdout and /proc/self/fd/N lead
    // to nodes that have no path of their own.
    if (::stat(m_path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            failWithErrno(m_path, EISDIR);
        if (!S_ISREG(existing.st_mode) && openInPlace())
            return;
    }
    struct stat old {};
    if (::lstat(m_target.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            failWithErrno(m_path, EISDIR);
        if (!S_ISREG(old.st_mode))
            failWithErrno(m_path, EEXIST); // it changed from a regular file into a node since a moment ago
        m_oldMode = old.st_mode & 07777;
    }
    createTemporary();
}

FileReplacement::~FileReplacement()
{
    discard();
}

bool FileReplacement::openInPlace()
{
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        failWithErrno(m_path, errno);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || S_ISREG(opened.st_mode)) {
        ::close(fd); // a regular file by now: it is replaced, not written over
        return false;
    }
    m_fd = fd;
    m_inPlace = true;
    return true;
}

void FileReplacement::createTemporary()
{
    if (canNameNamelessFiles()) {
        m_fd = ::open(folderOf(m_target).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_nameless = true;
            return;
        }
    }
    createNamedTemporary(); // the file system has no nameless files
}

void FileReplacement::createNamedTemporary()
{
    m_temporaryPath = freshTemporaryName(m_path, m_target, [this](const std::string &name) {
        m_fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return m_fd >= 0;
    });
    keepTemporaryName();
}

void FileReplacement::keepTemporaryName()
{
    m_slot = temporaryFileNames::keep(m_temporaryPath.c_str());
}

void FileReplacement::nameTemporary()
{
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    m_temporaryPath = freshTemporaryName(m_path, m_target, [&self](const std::string &name) {
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
    keepTemporaryName();
}

void FileReplacement::write(std::span<const std::uint8_t> bytes)
{
    if (m_fd < 0)
        failWithErrno(m_path, EBADF);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            failWithErrno(m_path, errno);
        }
        done += static_cast<std::size_t>(put);
    }
}

void FileReplacement::commit()
{
    if (m_inPlace) {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            failWithErrno(m_path, errno);
        return;
    }
    if (m_oldMode && ::fchmod(m_fd, *m_oldMode) != 0)
        failWithErrno(m_path, errno);
    if (::fsync(m_fd) != 0)
        failWithErrno(m_path, errno);
    if (m_nameless)
        nameTemporary();
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        failWithErrno(m_path, errno);
    if (::rename(m_temporaryPath.c_str(), m_target.c_str()) != 0)
        failWithErrno(m_path, errno);
    temporaryFileNames::forget(m_slot);
    m_slot = -1;
    m_temporaryPath.clear();
}

void FileReplacement::discard() noexcept
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporaryPath.empty()) {
        ::unlink(m_temporaryPath.c_str());
        m_temporaryPath.clear();
    }
    temporaryFileNames::forget(m_slot);
    m_slot = -1;
}

} // namespace lumo
