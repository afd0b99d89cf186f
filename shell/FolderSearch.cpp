/*
 * Expands dropped folders into file lists and filters these by extension. measurementFilesOf
 * gathers first and filters afterwards, so files dropped directly and files found in folders pass
 * the same test. The recursion of one collectFiles call shares a set of visited folders; each
 * dropped folder starts a new set.
 */
#include "shell/FolderSearch.h"

#include "measurement/TouchstoneReader.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace lumo {

namespace {

void collectInto(const QString &folder, QStringList &list, QSet<QString> &visited)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // The canonical path is empty for a folder that does not exist. The visited test ends the
    // loops that links to a parent folder would make.
    if (canonical.isEmpty() || visited.contains(canonical))
        return;
    visited.insert(canonical);
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            if (!entry.fileName().startsWith(QLatin1Char('.')))
                collectInto(entry.filePath(), list, visited);
        } else {
            list << dir.filePath(entry.fileName());
        }
    }
}

} // namespace

void collectFiles(const QString &folder, QStringList &list)
{
    QSet<QString> visited;
    collectInto(folder, list, visited);
}

bool isMeasurementPath(const QString &path)
{
    // The search covers the whole path, so "/a.b/file" gives ".b/file", which does not equal
    // ".dat".
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString suffix = path.mid(dot);
    return suffix.compare(QLatin1String(".dat"), Qt::CaseInsensitive) == 0 ||
           isTouchstoneName(path.toStdString());
}

QStringList measurementFilesOf(const QStringList &droppedPaths)
{
    QStringList collected;
    for (const QString &path : droppedPaths) {
        // A path that is no folder, even one that does not exist, goes on to the extension test.
        if (QFileInfo(path).isDir())
            collectFiles(path, collected);
        else
            collected << path;
    }
    QStringList files;
    for (const QString &path : collected) {
        if (isMeasurementPath(path))
            files << path;
    }
    return files;
}

} // namespace lumo
