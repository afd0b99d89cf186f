#pragma once
// The folders in which the open and save dialogs start: the folder of the files last opened and of the file
// last saved through a dialog, kept in the configuration file.
#include <QString>

namespace lumo {

class IniFile;

struct DialogFolders {
    QString open;
    QString save;

    // The folder a dialog starts in: the remembered one while it still exists, else empty (the dialog's own).
    static QString startIn(const QString &remembered);
    // The folder of a chosen file, as it is remembered.
    static QString folderOf(const QString &file);
};

// Section "Folders", keys "Open" and "Save".
DialogFolders readDialogFolders(const IniFile &ini);
// Writes both folders; a folder whose name holds a line break is not stored (the file could not keep it).
void writeDialogFolders(IniFile &ini, const DialogFolders &folders);

} // namespace lumo
