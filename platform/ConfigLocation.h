#pragma once
// Where the program keeps "config.ini": beside the program when it is already there or the program folder is
// writable (a portable install), otherwise in the user's configuration folder.
#include <QString>

namespace lumo {

enum class UserFolderKind {
    Roaming = 0, // the user's configuration folder (~/.config)
    Local = 1    // the user's local data folder (~/.local/share)
};

// base + "/" + the program file's name up to its first "." + "/", created when missing. base empty: the
// system's folder of that kind.
QString userConfigFolder(UserFolderKind kind, const QString &base = {});

// The configuration file for a program folder and a per-user folder (both ending with a separator or not).
QString configFilePath(const QString &programFolder, const QString &userFolder);

} // namespace lumo
