/*
 * Derives the per-user folder from the program file's name and chooses between the configuration
 * there and the one beside the program. The portable mark is tested first and settles the choice.
 * Without it the user's path is returned, after a copy from the program folder if the user has no
 * file yet.
 */
#include "platform/ConfigLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumo {

namespace {
const QString configName = QStringLiteral("config.ini");
const QString portableMark = QStringLiteral("portable");

QString programStem()
{
    const QString file = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // A file named "viewer.1.2" gives "viewer"; a name that starts with a dot gives an empty stem
    // and so the fixed name.
    const QString stem = file.section(QLatin1Char('.'), 0, 0);
    return stem.isEmpty() ? QStringLiteral("lumo-viewer") : stem;
}
} // namespace

QString userConfigFolder(UserFolderKind kind, const QString &base)
{
    QString root = base;
    if (root.isEmpty()) {
        root = QStandardPaths::writableLocation(kind == UserFolderKind::Roaming
                                                    ? QStandardPaths::GenericConfigLocation
                                                    : QStandardPaths::GenericDataLocation);
    }
    const QString folder = QDir(root.trimmed()).filePath(programStem()) + QLatin1Char('/');
    // QFile::copy creates no folders, so this one has to exist before configFilePath copies into
    // it.
    QDir().mkpath(folder);
    return folder;
}

QString configFilePath(const QString &programFolder, const QString &userFolder)
{
    const QDir program(programFolder);
    const QString beside = program.filePath(configName);
    if (QFileInfo(program.filePath(portableMark)).isFile())
        return beside;
    const QString own = QDir(userFolder).filePath(configName);
    if (!QFileInfo::exists(own) && QFileInfo(beside).isFile())
        QFile::copy(beside, own);
    return own;
}

} // namespace lumo
