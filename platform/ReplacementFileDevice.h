#pragma once
// A device that writes a file as a whole through the file layer (measurement/FileReplacement.h), for writers
// that stream into a QIODevice (PDF documents): the file at the path is replaced only by commit(), and only
// when every write reached the disk; otherwise the old file stays. A device, pipe or socket at the path is
// written into in place, never replaced.
#include "measurement/FileReplacement.h"

#include <QIODevice>
#include <QString>

#include <optional>

namespace lumo {

class ReplacementFileDevice : public QIODevice {
public:
    explicit ReplacementFileDevice(const QString &path, QObject *parent = nullptr);
    ~ReplacementFileDevice() override;

    // Opens for writing only (mode must be WriteOnly); false with errorString() set when the replacement
    // cannot be started.
    bool open(OpenMode mode) override;
    // Puts what was written in place of the old file and closes the device. False with errorString() set
    // ("<reason>") when a write, the flush or the replacement failed; the old file is then as it was.
    bool commit();
    // Drops what was written and closes the device; the old file stays.
    void discard();

    QString path() const { return m_path; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void fail(const QString &reason);

    QString m_path;
    std::optional<FileReplacement> m_file;
    bool m_failed = false;
};

} // namespace lumo
