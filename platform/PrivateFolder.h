#pragma once
// A folder that only its user can enter, for files no other user may read, replace or plant (the
// single-instance channel's socket and lock). A folder is fit when it is a real folder (not a symbolic link),
// owned by the user and closed to group and others.
#include <QString>

#include <optional>

namespace lumo {

// What the system says about a path, without following a symbolic link at its end.
struct FolderStatus {
    bool exists = false;
    bool isDirectory = false; // a real folder; a symbolic link to one is not
    uint owner = 0;
    uint mode = 0; // the permission bits
};

FolderStatus folderStatus(const QString &path);
uint currentUserId();

// Why the folder is not fit for the private files of user uid, or nothing when it is.
std::optional<QString> privateFolderProblem(const QString &path, const FolderStatus &status, uint uid);

// Creates the folder with mode 0700 when it is missing (its missing parents as usual), then checks it.
// Nothing when it is fit; otherwise why not. A folder that exists is never changed.
std::optional<QString> preparePrivateFolder(const QString &path, uint uid = currentUserId());

} // namespace lumo
