/*
 * Reads and writes the two remembered dialog folders. Writing does not check that a folder exists;
 * startIn does so at use, so a folder that is gone for a while, as on a removable drive, works
 * again once it is back.
 */
#include "shell/DialogFolders.h"

#include "platform/IniFile.h"

#include <QFileInfo>

namespace lumo {

namespace {

const QString section = QStringLiteral("Folders");
const QString openKey = QStringLiteral("Open");
const QString saveKey = QStringLiteral("Save");

void writeFolder(IniFile &ini, const QString &key, const QString &folder)
{
    // An empty folder is skipped too, so an entry already stored stays as it is.
    if (folder.isEmpty() || folder.contains(QLatin1Char('\n')) || folder.contains(QLatin1Char('\r')))
        return;
    ini.writeString(section, key, folder);
}

} // namespace

QString DialogFolders::startIn(const QString &remembered)
{
    return !remembered.isEmpty() && QFileInfo(remembered).isDir() ? remembered : QString();
}

QString DialogFolders::folderOf(const QString &file)
{
    return QFileInfo(file).absolutePath();
}

DialogFolders readDialogFolders(const IniFile &ini)
{
    return {ini.readString(section, openKey), ini.readString(section, saveKey)};
}

void writeDialogFolders(IniFile &ini, const DialogFolders &folders)
{
    writeFolder(ini, openKey, folders.open);
    writeFolder(ini, saveKey, folders.save);
}

} // namespace lumo
