#include "platform/ConfigLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumo {

namespace {
const QString configName = QStringLiteral("config.ini");

QString programStem()
{
    const QString file = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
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
    QDir().mkpath(folder);
    return folder;
}

QString configFilePath(const QString &programFolder, const QString &userFolder)
{
    const QString beside = QDir(programFolder).filePath(configName);
    if (QFileInfo::exists(beside) || QFileInfo(programFolder).isWritable())
        return beside;
    return QDir(userFolder).filePath(configName);
}

} // namespace lumo
