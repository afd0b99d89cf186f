/*
 * An image is encoded into memory first, and only a complete result reaches the atomic file write,
 * so an encoding error leaves the target untouched. Errors travel as optional text: an empty
 * optional means success, and a held string means failure whatever it contains. Exceptions of type
 * FileError from the file layer are turned into such text here.
 */
#include "platform/ImageFile.h"

#include "measurement/FileError.h"
#include "measurement/FileIO.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <cstdint>
#include <span>

namespace lumo {

namespace {

std::optional<QString> encode(const QImage &image, const QByteArray &format, int quality, QByteArray &bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A negative quality is not passed on, which leaves the writer at the format's own default.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return writer.errorString();
    return std::nullopt;
}

} // namespace

std::optional<QString> writeWholeFile(const QByteArray &bytes, const QString &path)
{
    try {
        // The span refers to the caller's bytes without copying them, so they must stay unchanged
        // until the call returns.
        writeFileAtomically(QFile::encodeName(path).toStdString(),
                            std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
    } catch (const FileError &error) {
        return QString::fromLocal8Bit(error.reason());
    }
    return std::nullopt;
}

std::optional<QString> writeImageFile(const QImage &image, const QString &path, const QByteArray &format,
                                      int quality)
{
    QByteArray bytes;
    if (std::optional<QString> why = encode(image, format, quality, bytes))
        return why;
    return writeWholeFile(bytes, path);
}

} // namespace lumo
