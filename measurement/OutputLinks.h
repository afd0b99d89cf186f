#pragma once
// Which file a write to a path lands in when the path is a symbolic link, following links only where the
// system's protection of shared folders would let a program follow them: a link in a sticky folder that
// everyone may write to (such as /tmp) is followed only when it belongs to the writer or to the folder's
// owner. Anyone can plant a link there, and following it would let them choose the file that is replaced.
// The rule holds whether or not the system enforces it itself.
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace lumo {

// The folder a path lies in: "." for a bare name, "/" for a name in the root.
std::string folderOf(const std::string &path);

// Whether a writer of user id `follower` may follow the link described by `link` in the folder `folder`.
bool mayFollowLink(const struct stat &link, const struct stat &folder, uid_t follower);

// The file a write to `path` lands in: symbolic links are followed to their final target (which need not
// exist yet), relative targets taken from the link's folder, as editors do. A link that may not be followed
// fails with EACCES, a chain of more than 40 links with ELOOP (FileError naming `path`).
std::string outputTarget(const std::string &path);

} // namespace lumo
