/*
 * Opens a ZIP archive over bytes held in memory and hands out its PNG entries as images, reporting
 * failures through a status. Both factories go through the one constructor, which either opens the
 * archive or leaves m_archive null. picture() then takes an entry through checks that grow dearer:
 * its declared size, the unpacked bytes, the picture's header, the amount of image data and at
 * last the decoding. Nothing is cached, so each call unpacks and decodes anew.
 */
#include "platform/ThemeArchiveReader.h"

#include "measurement/FileError.h"
#include "measurement/FileIO.h"
#include "platform/PngImageData.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <zip.h>

namespace lumo {

struct ThemeArchiveReader::Archive {
    zip_t *zip = nullptr;
    // The archive is only read, so it is closed by discarding, which writes nothing back.
    ~Archive() { zip_discard(zip); }
};

namespace {

struct EntryCloser {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

ThemeArchiveReader::Picture failure(const QString &entryName, const QString &reason)
{
    return {ThemeArchiveReader::Status::Failed, {}, entryName + QStringLiteral(": ") + reason};
}

ThemeArchiveReader::Picture decodePicture(const QString &entryName, QByteArray bytes)
{
    // The buffer refers to bytes and does not copy them, so bytes must stay alive and unchanged
    // until the picture is read.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    // Comes from the header alone; nothing is inflated yet. A side of 256 passes, 257 is refused.
    const QSize size = reader.size();
    if (!size.isValid())
        return failure(entryName, QCoreApplication::translate("ThemeArchiveReader", "not a PNG picture"));
    const int side = ThemeArchiveReader::maxImageSide;
    if (size.width() > side || size.height() > side) {
        return failure(entryName,
                       QCoreApplication::translate("ThemeArchiveReader",
                                                   "%1×%2 pixels, larger than the %3×%3 an icon may have")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(side));
    }
    // The decoder inflates all of the data; the header's size says how much of it there may be.
    switch (checkPngImageData(bytes)) {
    case PngImageData::Fits:
        break;
    case PngImageData::TooLarge:
        return failure(entryName, QCoreApplication::translate("ThemeArchiveReader",
                                                              "holds more image data than %1×%2 pixels need")
                                      .arg(size.width())
                                      .arg(size.height()));
    case PngImageData::Damaged:
        return failure(entryName, QCoreApplication::translate("ThemeArchiveReader", "a damaged PNG picture"));
    }
    QImage image = reader.read();
    if (image.isNull())
        return failure(entryName, reader.errorString());
    return {ThemeArchiveReader::Status::Loaded, image, {}};
}

} // namespace

// An error passed in, or no bytes, leaves the archive closed; picture() then answers Missing for
// every name.
ThemeArchiveReader::ThemeArchiveReader(QByteArray bytes, QString error)
    : m_bytes(std::move(bytes)), m_error(std::move(error))
{
    if (!m_error.isEmpty() || m_bytes.isEmpty())
        return;
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 keeps ownership of the data here: libzip reads straight from m_bytes, which must
    // therefore stay unchanged while the archive is open.
    zip_source_t *source =
        zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &zipError);
    zip_t *zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError) : nullptr;
    if (zip) {
        m_archive = std::make_unique<Archive>();
        m_archive->zip = zip;
    } else {
        // A successful open takes the source over; after a failed one it is still ours to free.
        if (source)
            zip_source_free(source);
        m_error = QCoreApplication::translate("ThemeArchiveReader", "not a ZIP archive (%1)")
                      .arg(QString::fromUtf8(zip_error_strerror(&zipError)));
    }
    zip_error_fini(&zipError);
}

ThemeArchiveReader::~ThemeArchiveReader() = default;
// Moving a QByteArray hands over its heap block, so the address libzip holds stays valid. m_bytes
// is declared before m_archive and so is destroyed after it.
ThemeArchiveReader::ThemeArchiveReader(ThemeArchiveReader &&) noexcept = default;

ThemeArchiveReader ThemeArchiveReader::fromFile(const QString &path)
{
    try {
        const std::vector<std::uint8_t> bytes =
            readWholeFile(QFile::encodeName(path).toStdString(), std::uint64_t(maxArchiveSize));
        return ThemeArchiveReader(
            QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())), {});
    } catch (const FileError &error) {
        // Two empty arguments make the constructor return early: closed, and with no error to
        // show.
        if (error.code() == std::errc::no_such_file_or_directory)
            return ThemeArchiveReader({}, {});
        return ThemeArchiveReader({}, QString::fromStdString(error.reason()));
    }
}

ThemeArchiveReader ThemeArchiveReader::fromBytes(const QByteArray &bytes)
{
    return ThemeArchiveReader(bytes, {});
}

bool ThemeArchiveReader::isOpen() const
{
    return m_archive != nullptr;
}

ThemeArchiveReader::Picture ThemeArchiveReader::picture(const QString &entryName) const
{
    if (!m_archive)
        return {};
    const QByteArray name = entryName.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_archive->zip, name.constData(), 0, &stat) != 0)
        return {}; // no such entry
    if (!(stat.valid & ZIP_STAT_SIZE))
        return failure(entryName, QCoreApplication::translate("ThemeArchiveReader", "the entry has no size"));
    // Checked before the buffer is allocated, since the size is what the archive claims.
    if (stat.size > zip_uint64_t(maxEntrySize))
        return failure(
            entryName,
            QCoreApplication::translate("ThemeArchiveReader", "larger than %1 bytes").arg(maxEntrySize));
    Entry file(zip_fopen(m_archive->zip, name.constData(), 0));
    if (!file)
        return failure(entryName, QString::fromUtf8(zip_strerror(m_archive->zip)));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file.get(), bytes.data(), stat.size);
    // A short read and a result of -1 both fail here, so no uninitialized tail of bytes reaches
    // the decoder.
    if (read != zip_int64_t(stat.size))
        return failure(entryName, QString::fromUtf8(zip_file_strerror(file.get())));
    return decodePicture(entryName, std::move(bytes));
}

} // namespace lumo
