/*
 * Swaps built-in icons for pictures from an optional archive next to the program, matching them by
 * image name and leaving an icon as it is when the archive has no picture for it.
 */
#include "shell/ThemeArchive.h"

#include "controls/ImageList.h"
#include "platform/ThemeArchiveReader.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

namespace lumo {

QString themeArchivePath(const QString &programFile)
{
    const QFileInfo info(programFile);
    // Only the last extension is dropped: "app.v2.exe" gives "app.v2.theme".
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".theme"));
}

int loadThemeImages(const QString &archivePath, std::span<const NamedImageList> lists)
{
    const ThemeArchiveReader archive = ThemeArchiveReader::fromFile(archivePath);
    if (!archive.isOpen()) {
        // An archive that did not open and gives no error text is passed over silently.
        if (!archive.error().isEmpty())
            qWarning().noquote() << archivePath + QStringLiteral(": ") + archive.error();
        return 0;
    }
    int replaced = 0;
    for (const NamedImageList &named : lists) {
        // Stops at the shorter of the two, so surplus names or images are ignored.
        for (int i = 0; i < named.list->count() && i < named.names.size(); ++i) {
            const ThemeArchiveReader::Picture picture =
                archive.picture(named.names[i] + QStringLiteral(".png"));
            if (picture.status == ThemeArchiveReader::Status::Failed) {
                qWarning().noquote() << archivePath + QStringLiteral(": ") + picture.error;
                return replaced;
            }
            if (picture.status == ThemeArchiveReader::Status::Missing)
                continue;
            named.list->replace(i, QPixmap::fromImage(picture.image));
            ++replaced;
        }
    }
    return replaced;
}

} // namespace lumo
