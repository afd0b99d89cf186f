#pragma once
// The files and folders the main window and the program entry work with.
#include <QString>

namespace lumo {

struct ShellPaths {
    QString configFile;        // "config.ini" that is read at start and written at close
    QString alternativeConfig; // the per-user file a missing configuration file is made from
    QString themeArchive;      // the optional theme archive of icons
    QString instanceFolder;    // where the single-instance channel lives
    QString factoryDefaults;   // the optional "default.ini" with factory colours for the settings

    // The paths of this installation. With the environment variable LUMO_VIEWER_HOME set to a folder, every
    // one of them lies in that folder instead (used to run a private instance, as the tests do).
    static ShellPaths forThisProgram();
    // All paths inside one folder: "config.ini", "local/<program>/config.ini", "<program>.theme",
    // "default.ini".
    static ShellPaths inFolder(const QString &folder);
};

} // namespace lumo
