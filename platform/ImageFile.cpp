#include "platform/ImageFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace lumo {

namespace {

std::optional<QString> encode(const QImage &image, const QByteArray &format, int quality, QByteArray &bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return writer.errorString();
    return std::nullopt;
}

} // namespace

std::optional<QString> writeImageFile(const QImage &image, const QString &path, const QByteArray &format,
                                      int quality)
{
    QByteArray bytes;
    if (std::optional<QString> why = encode(image, format, quality, bytes))
        return why;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A short write is followed by another, which fails with the system's reason (no space, file too large).
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 put = file.write(bytes.constData() + done, bytes.size() - done);
        if (put <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
        done += put;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace lumo
