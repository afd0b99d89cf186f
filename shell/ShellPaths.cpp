/*
 * Works out the paths of a ShellPaths together, either from the program's and the user's folders
 * or, for a private instance, inside one given folder.
 */
#include "shell/ShellPaths.h"

#include "platform/ConfigLocation.h"
#include "platform/SingleInstance.h"
#include "shell/ThemeArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lumo {

ShellPaths ShellPaths::forThisProgram()
{
    // An empty value counts as unset.
    const QString home = qEnvironmentVariable("LUMO_VIEWER_HOME");
    if (!home.isEmpty())
        return inFolder(home);
    ShellPaths paths;
    paths.configFile =
        configFilePath(QCoreApplication::applicationDirPath(), userConfigFolder(UserFolderKind::Roaming));
    // The folder is joined by plain concatenation, here and in inFolder(), so it must already end
    // with a separator.
    paths.alternativeConfig = userConfigFolder(UserFolderKind::Local) + QStringLiteral("config.ini");
    paths.themeArchive = themeArchivePath(QCoreApplication::applicationFilePath());
    paths.instanceFolder = SingleInstance::defaultFolder();
    paths.factoryDefaults =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("default.ini"));
    return paths;
}

ShellPaths ShellPaths::inFolder(const QString &folder)
{
    const QDir dir(folder);
    ShellPaths paths;
    paths.configFile = dir.filePath(QStringLiteral("config.ini"));
    paths.alternativeConfig = userConfigFolder(UserFolderKind::Local, dir.filePath(QStringLiteral("local"))) +
                              QStringLiteral("config.ini");
    // Only the file name of the usual archive path is kept, so the naming stays with
    // themeArchivePath() and just the folder changes.
    paths.themeArchive =
        dir.filePath(QFileInfo(themeArchivePath(QCoreApplication::applicationFilePath())).fileName());
    paths.instanceFolder = dir.path();
    paths.factoryDefaults = dir.filePath(QStringLiteral("default.ini"));
    return paths;
}

} // namespace lumo
