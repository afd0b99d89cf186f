/*
 * Moves the main window's settings between memory and an IniFile. Loading fills the objects a
 * ConfigTarget refers to; saving reads the file on disk first, merges its recent files into the
 * list in memory and writes the result over it. A file that could not be read is never
 * overwritten: its settings go to a second file beside it, and the save still answers false. At
 * first start the file is created from an alternative configuration or from the built-in text.
 */
#include "shell/MainConfig.h"

#include "measurement/FileError.h"
#include "measurement/FileIO.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "render/TRenderOption.h"
#include "shell/ActionTable.h"
#include "shell/DialogFolders.h"
#include "shell/RecentFileList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumo {

namespace {
const QString mruSection = QStringLiteral("MRU");

// Cuts each "key=value" line at its first "=" only, so a path that contains one stays whole:
// "0=C:/a=b.dat" gives "C:/a=b.dat".
QStringList storedRecentFiles(const IniFile &ini)
{
    QStringList values;
    for (const QString &line : ini.readSectionValues(mruSection))
        values << line.section(QLatin1Char('='), 1);
    return values;
}
} // namespace

bool writeDefaultConfig(const QString &path, QString *error)
{
    // The default text goes out as it is kept: system code page, CR LF line ends.
    QString text = defaultConfigText();
    // Brings every line end to a bare LF first; otherwise the replacement below would turn an
    // existing CR LF into CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QByteArray bytes = toAnsi(text);
    try {
        writeFileAtomically(QFile::encodeName(path).toStdString(),
                            std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
    } catch (const FileError &failure) {
        if (error)
            *error = path + QStringLiteral(": ") + QString::fromLocal8Bit(failure.reason());
        return false;
    }
    return true;
}

void loadConfig(const QString &path, ConfigTarget target, QString *error)
{
    const IniFile ini(path);
    // Tested before target is touched, so a file that cannot be read changes none of the settings
    // in memory.
    if (!ini.readError().isEmpty()) {
        if (error)
            *error = ini.readError();
        return;
    }
    target.options.loadFromFile(ini);
    target.recentFiles.load(storedRecentFiles(ini),
                            [](const QString &file) { return QFileInfo(file).isFile(); });
    if (target.actions)
        target.actions->loadHotkeys(ini);
    if (target.folders)
        *target.folders = readDialogFolders(ini);
}

namespace {

// Shared by the normal save and the one set aside. target is const, but its members are references
// and pointers, so the caller's own recent file list grows by the merge. The merge has to come
// before the loop, which overwrites the stored keys from "0" upwards and would lose the other
// instance's entries.
void writeConfigValues(IniFile &ini, const ConfigTarget &target)
{
    target.options.saveToFile(ini);
    // Another instance of the program (one started alone) may have saved its recent files meanwhile.
    target.recentFiles.mergeStored(storedRecentFiles(ini),
                                   [](const QString &file) { return QFileInfo(file).isFile(); });
    for (qsizetype i = 0; i < target.recentFiles.count(); ++i)
        ini.writeString(mruSection, QString::number(i), target.recentFiles.at(i));
    if (target.actions)
        target.actions->saveHotkeys(ini);
    if (target.folders)
        writeDialogFolders(ini, *target.folders);
}

// The configuration file could not be read (unread: why): it stays as it is, and the settings go beside it.
bool saveConfigAside(const QString &path, const QString &unread, const ConfigTarget &target, QString *error)
{
    const QString keptPath = keptConfigPath(path);
    IniFile kept(keptPath);
    QString outcome;
    // The file set aside may itself exist and be unreadable; it is then left alone too, and its
    // read error becomes the outcome reported.
    if (!kept.readError().isEmpty())
        outcome = kept.readError();
    else {
        writeConfigValues(kept, target);
        if (!kept.save())
            outcome = kept.errorString();
    }
    // "<path>: <reason>" first, as every other failure to save says it.
    if (error) {
        *error = unread + QStringLiteral(". ");
        *error += outcome.isEmpty()
                      ? QCoreApplication::translate("MainConfig",
                                                    "The file could not be read, so it was not replaced; "
                                                    "the settings of this session were kept in %1.")
                            .arg(keptPath)
                      : QCoreApplication::translate("MainConfig",
                                                    "The file could not be read, so it was not replaced; "
                                                    "the settings of this session were not kept (%1).")
                            .arg(outcome);
    }
    // False even when the settings were kept, because the file at path does not hold them; error
    // tells the two cases apart.
    return false;
}

} // namespace

QString keptConfigPath(const QString &path)
{
    // completeBaseName() runs to the last dot, so "my.config.ini" becomes "my.config.kept.ini".
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".kept.") + info.suffix());
}

bool saveConfig(const QString &path, ConfigTarget target, QString *error, const QString &unreadAtStart)
{
    IniFile ini(path);
    // A read failure at start counts even if the file can be read by now: its settings never
    // reached memory, and saving over it would replace them with this session's.
    const QString unread = unreadAtStart.isEmpty() ? ini.readError() : unreadAtStart;
    if (!unread.isEmpty())
        return saveConfigAside(path, unread, target, error);
    writeConfigValues(ini, target);
    if (ini.save())
        return true;
    if (error)
        *error = ini.errorString();
    return false;
}

bool bootstrapConfig(const QString &path, const QString &alternative, ActionTable *actions, QString *error)
{
    // Anything already at path is left as it is, readable or not; loadConfig and saveConfig deal
    // with a file that cannot be read.
    if (QFileInfo::exists(path))
        return true;
    if (!QFileInfo(alternative).isFile())
        return writeDefaultConfig(path, error);
    TRenderOption options;
    RecentFileList recentFiles;
    // Goes through temporary options and a temporary recent file list, while shortcuts are loaded
    // straight into the caller's table. folders stays null, so dialog folders are neither read nor
    // written here.
    loadConfig(alternative, {options, recentFiles, actions});
    return saveConfig(path, {options, recentFiles, actions}, error);
}

} // namespace lumo
