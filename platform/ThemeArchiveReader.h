#pragma once
// Reads the PNG pictures of a theme archive, a ZIP file of icons. Everything is bounded before it is
// decoded: the archive is a regular file of at most maxArchiveSize bytes, an entry at most maxEntrySize
// bytes, and a picture's size is read from its header and refused beyond maxImageSide pixels a side. A
// picture whose data inflates to more than its size needs is refused before it is decoded.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

namespace lumo {

class ThemeArchiveReader {
public:
    static constexpr qint64 maxArchiveSize = 32 * 1024 * 1024;
    static constexpr qint64 maxEntrySize = 4 * 1024 * 1024;
    // An icon is at most 32 pixels a side; this leaves room for pictures drawn for high-density screens.
    static constexpr int maxImageSide = 256;

    // Reads the archive at path. A missing file is no error: the archive opens empty with no error.
    static ThemeArchiveReader fromFile(const QString &path);
    // An archive held in memory.
    static ThemeArchiveReader fromBytes(const QByteArray &bytes);

    ~ThemeArchiveReader();
    // The open archive reads from the bytes it holds: it can move, but not be assigned over.
    ThemeArchiveReader(ThemeArchiveReader &&) noexcept;
    ThemeArchiveReader &operator=(ThemeArchiveReader &&) = delete;

    // Whether a ZIP archive was opened.
    bool isOpen() const;
    // Why the archive could not be opened; empty when it was opened or is missing.
    QString error() const { return m_error; }

    enum class Status { Missing, Loaded, Failed };
    struct Picture {
        Status status = Status::Missing;
        QImage image;  // when Loaded
        QString error; // when Failed: "<entry>: <reason>"
    };
    // The picture of the entry of exactly that name (letter case matters).
    Picture picture(const QString &entryName) const;

private:
    struct Archive;
    ThemeArchiveReader(QByteArray bytes, QString error);

    QByteArray m_bytes; // the archive reads from these bytes while it is open
    std::unique_ptr<Archive> m_archive;
    QString m_error;
};

} // namespace lumo
