#pragma once
// Writing an image file: the image is encoded in full first, then written unbuffered through a QSaveFile, so
// a write the system cuts short (a full disk, a file size limit) fails with its reason instead of leaving a
// cut image in place of the old file. An image encoder may not check every write it makes, and a buffered
// device only writes its last bytes when the file is committed, where a short write went unnoticed.
#include <QByteArray>
#include <QString>

#include <optional>

class QImage;

namespace lumo {

// Writes image to path in format ("png", "jpg") at quality (-1: the format's default). Nothing when the
// file was written whole; otherwise why not, and the old file at path, if any, is left as it was.
std::optional<QString> writeImageFile(const QImage &image, const QString &path, const QByteArray &format,
                                      int quality = -1);

} // namespace lumo
