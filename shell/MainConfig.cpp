#include "shell/MainConfig.h"

#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "render/TRenderOption.h"
#include "shell/ActionTable.h"
#include "shell/DialogFolders.h"
#include "shell/RecentFileList.h"

#include <QFileInfo>
#include <QSaveFile>

namespace lumo {

namespace {
const QString mruSection = QStringLiteral("MRU");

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
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QSaveFile file(path);
    // Unbuffered, so that a write the system cuts short fails here (see IniFile::save).
    const QByteArray bytes = toAnsi(text);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
        file.commit())
        return true;
    if (error)
        *error = path + QStringLiteral(": ") + file.errorString();
    return false;
}

void loadConfig(const QString &path, ConfigTarget target, QString *error)
{
    const IniFile ini(path);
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

bool saveConfig(const QString &path, ConfigTarget target, QString *error)
{
    IniFile ini(path);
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
    if (ini.save())
        return true;
    if (error)
        *error = ini.errorString();
    return false;
}

bool bootstrapConfig(const QString &path, const QString &alternative, ActionTable *actions, QString *error)
{
    if (QFileInfo::exists(path))
        return true;
    if (!QFileInfo(alternative).isFile())
        return writeDefaultConfig(path, error);
    TRenderOption options;
    RecentFileList recentFiles;
    loadConfig(alternative, {options, recentFiles, actions});
    return saveConfig(path, {options, recentFiles, actions}, error);
}

} // namespace lumo
