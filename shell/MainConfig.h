#pragma once
// The main window's configuration file: the render options, the recent files ("MRU"), the keyboard
// shortcuts ("Hotkey") and the folders of the open and save dialogs ("Folders").
#include <QString>

struct TRenderOption;

namespace lumo {

class ActionTable;
class RecentFileList;
struct DialogFolders;

// What the configuration file holds, as the main window keeps it. actions may be null (no shortcuts), folders
// too (no dialog folders).
struct ConfigTarget {
    TRenderOption &options;
    RecentFileList &recentFiles;
    ActionTable *actions = nullptr;
    DialogFolders *folders = nullptr;
};

// Reads the options; the recent files from "MRU" in file order, keeping existing files once; each shortcut
// from "Hotkey" (a missing or unparsable value keeps the present shortcut). A file that exists but cannot be
// read (not a regular file, too large) leaves everything as it was and sets error.
void loadConfig(const QString &path, ConfigTarget target, QString *error = nullptr);

// Writes the options, the recent files under the keys "0", "1", ... (keys beyond the present count keep their
// old paths; files another instance stored since the load are taken in after this one's) and every
// shortcut. False with error set when the file cannot be written; the old file is then
// left as it was.
// A configuration file that could not be read (now, or when the settings were loaded: unreadAtStart tells
// why) is never replaced: it may hold settings that are not in memory. The settings then go to
// keptConfigPath(path) instead, and saveConfig answers false with error saying where they were kept (or why
// they were not).
bool saveConfig(const QString &path, ConfigTarget target, QString *error = nullptr,
                const QString &unreadAtStart = {});

// Where the settings are kept when the configuration file at path cannot be read: "config.kept.ini" beside
// "config.ini".
QString keptConfigPath(const QString &path);

// Writes the built-in configuration text to path as the program keeps it (system code page, CR LF line
// ends). False with error set ("<path>: <reason>") when it could not be written.
bool writeDefaultConfig(const QString &path, QString *error = nullptr);

// Makes sure the configuration file exists: from the alternative file when there is one (read, then written
// in the file's form), otherwise as the default configuration text. False with error set when it could not be
// written.
bool bootstrapConfig(const QString &path, const QString &alternative, ActionTable *actions,
                     QString *error = nullptr);

} // namespace lumo
