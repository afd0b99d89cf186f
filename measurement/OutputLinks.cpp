/*
 * Resolves an output path one link at a time, checking each link with mayFollowLink against the
 * folder it lies in before reading its target.
 */
#include "measurement/OutputLinks.h"

#include "measurement/SystemCallFailure.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace lumo {

std::string folderOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool mayFollowLink(const struct stat &link, const struct stat &folder, uid_t follower)
{
    const bool sharedFolder = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !sharedFolder || link.st_uid == follower || link.st_uid == folder.st_uid;
}

std::string outputTarget(const std::string &path)
{
    std::string target = path;
    for (int depth = 0;; ++depth) {
        struct stat link {};
        // A failing lstat also ends the walk, which is how a file still to be created gets its
        // name back.
        if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            return target;
        // Forty links have been followed by now, so a loop of links ends here.
        if (depth == 40)
            failWithErrno(path, ELOOP);
        struct stat folder {};
        if (::stat(folderOf(target).c_str(), &folder) != 0)
            failWithErrno(path, errno);
        if (!mayFollowLink(link, folder, ::geteuid()))
            throw FileError(path, std::make_error_code(std::errc::permission_denied),
                            "a link in a shared folder, made by someone else; it is not followed");
        // Some file systems, such as /proc, report a link size of 0; the spare 256 bytes leave
        // room for the text then.
        std::string text(static_cast<std::size_t>(std::max<off_t>(link.st_size, 0)) + 256, '\0');
        const ssize_t length = ::readlink(target.c_str(), text.data(), text.size());
        if (length < 0)
            failWithErrno(path, errno);
        text.resize(static_cast<std::size_t>(length));
        // /data/a linking to b continues at /data/b.
        target = text.starts_with('/') ? text : folderOf(target) + "/" + text;
    }
}

} // namespace lumo
