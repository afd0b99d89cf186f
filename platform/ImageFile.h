#pragma once
// Writing an image or document file: the content is encoded in full first, then written through the file
// layer's atomic replace, which checks every write it makes. A write the system cuts short (a full disk, a
// file size limit) fails with its reason instead of leaving a cut file in place of the old one; an encoder
// writing to a buffered device could leave such a short write unnoticed.
#include <QByteArray>
#include <QString>

#include <optional>

class QImage;

namespace lumo {

// Writes bytes to path as a whole. Nothing when the file was written whole; otherwise why not, and the old
// file at path, if any, is left as it was. A symbolic link keeps leading to the file it names.
std::optional<QString> writeWholeFile(const QByteArray &bytes, const QString &path);

// Writes image to path in format ("png", "jpg") at quality (-1: the format's default), as writeWholeFile.
std::optional<QString> writeImageFile(const QImage &image, const QString &path, const QByteArray &format,
                                      int quality = -1);

} // namespace lumo
