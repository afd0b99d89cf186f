#include "shell/ThemeArchive.h"

#include "controls/ImageList.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <memory>
#include <optional>
#include <zip.h>

namespace lumo {

namespace {

struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

// The entry's bytes; nothing when it is missing. Throws nothing: a read error answers an empty optional and
// sets failed.
std::optional<QByteArray> readEntry(zip_t *archive, const QString &name, bool &failed)
{
    const QByteArray entryName = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, entryName.constData(), 0, &stat) != 0)
        return std::nullopt; // no such entry (letter case matters)
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > 64u * 1024u * 1024u) {
        failed = true;
        return std::nullopt;
    }
    Entry file(zip_fopen(archive, entryName.constData(), 0));
    if (!file) {
        failed = true;
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file.get(), bytes.data(), stat.size);
    if (read != zip_int64_t(stat.size)) {
        failed = true;
        return std::nullopt;
    }
    return bytes;
}

} // namespace

QString themeArchivePath(const QString &programFile)
{
    const QFileInfo info(programFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".theme"));
}

int loadThemeImages(const QString &archivePath, std::span<const NamedImageList> lists)
{
    if (!QFileInfo(archivePath).isFile())
        return 0;
    int error = 0;
    Archive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive)
        return 0;
    int replaced = 0;
    for (const NamedImageList &named : lists) {
        for (int i = 0; i < named.list->count() && i < named.names.size(); ++i) {
            bool failed = false;
            const std::optional<QByteArray> bytes =
                readEntry(archive.get(), named.names[i] + QStringLiteral(".png"), failed);
            if (failed)
                return replaced;
            if (!bytes)
                continue;
            QImage image;
            if (!image.loadFromData(*bytes, "PNG"))
                return replaced;
            named.list->replace(i, QPixmap::fromImage(image));
            ++replaced;
        }
    }
    return replaced;
}

} // namespace lumo
