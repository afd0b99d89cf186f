/*
 * Decides whether a folder is closed to everyone but one user, and creates it when it is missing.
 * folderStatus gathers the facts, privateFolderProblem judges them without touching the file
 * system, and preparePrivateFolder runs both after any creation.
 */
#include "platform/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumo {

FolderStatus folderStatus(const QString &path)
{
    FolderStatus status;
#ifdef Q_OS_UNIX
    struct stat info {};
    // lstat looks at a link itself, so a link to a folder is no directory here. Any failure, not
    // just a missing path, leaves exists false.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return status;
    status.exists = true;
    status.isDirectory = S_ISDIR(info.st_mode);
    status.owner = info.st_uid;
    status.mode = info.st_mode & 07777;
#else
    const QFileInfo info(path);
    status.exists = info.exists();
    status.isDirectory = info.isDir() && !info.isSymLink();
    status.mode = 0700;
#endif
    return status;
}

uint currentUserId()
{
#ifdef Q_OS_UNIX
    return ::getuid();
#else
    return 0;
#endif
}

std::optional<QString> privateFolderProblem(const QString &path, const FolderStatus &status, uint uid)
{
    const QString name = QDir::toNativeSeparators(path);
    if (!status.exists)
        return QCoreApplication::translate("PrivateFolder", "%1 does not exist").arg(name);
    if (!status.isDirectory)
        return QCoreApplication::translate("PrivateFolder", "%1 is not a folder").arg(name);
    if (status.owner != uid)
        return QCoreApplication::translate("PrivateFolder", "%1 belongs to user id %2, not to user id %3")
            .arg(name)
            .arg(status.owner)
            .arg(uid);
    // Only the group and other bits count: mode 0750 leaves 050 and is reported as 750, while 0700
    // leaves 0.
    if ((status.mode & 077) != 0)
        return QCoreApplication::translate("PrivateFolder",
                                           "%1 is open to other users (mode %2, expected 700)")
            .arg(name)
            .arg(status.mode & 0777, 3, 8, QLatin1Char('0'));
    return std::nullopt;
}

std::optional<QString> preparePrivateFolder(const QString &path, uint uid)
{
    if (!folderStatus(path).exists) {
        const QFileInfo info(path);
        QDir().mkpath(info.absolutePath());
#ifdef Q_OS_UNIX
        ::mkdir(QFile::encodeName(path).constData(), 0700);
#else
        QDir().mkdir(path);
#endif
    }
    // The results of the creation calls are not used. The status is read afresh, so a failed
    // creation, or a folder another process made meanwhile, is judged by what is there now.
    return privateFolderProblem(path, folderStatus(path), uid);
}

} // namespace lumo
