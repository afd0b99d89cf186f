#pragma once
// Where the program keeps "config.ini": in the user's configuration folder, and beside the program only in a
// portable install, which a file named "portable" beside the program marks. A program folder that merely
// happens to be writable (a program run once as root from /usr/bin) never receives the configuration.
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
// When the user has no configuration yet and an older install kept one beside the program, that one is
// copied into the user's folder once, so its settings carry over; the program folder is only ever read.
QString configFilePath(const QString &programFolder, const QString &userFolder);

} // namespace lumo
