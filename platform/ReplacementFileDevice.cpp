/*
 * Lets code that writes to a QIODevice fill a replacement for the file at m_path, which commit
 * completes. The order is open, writes, then commit or discard; destruction without a commit
 * discards. m_file holds the replacement while one is in progress, and m_failed, once set, blocks
 * further writes and the commit until the next open.
 */
#include "platform/ReplacementFileDevice.h"

#include "measurement/FileError.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <span>

namespace lumo {

ReplacementFileDevice::ReplacementFileDevice(const QString &path, QObject *parent)
    : QIODevice(parent), m_path(path)
{
}

ReplacementFileDevice::~ReplacementFileDevice()
{
    discard();
}

bool ReplacementFileDevice::open(OpenMode mode)
{
    // ReadWrite covers both direction bits, so a mode that includes reading, or has neither bit,
    // is refused.
    if ((mode & ReadWrite) != WriteOnly) {
        setErrorString(QCoreApplication::translate("ReplacementFileDevice", "can only be written"));
        return false;
    }
    m_failed = false;
    try {
        m_file.emplace(QFile::encodeName(m_path).toStdString());
    } catch (const FileError &error) {
        setErrorString(QString::fromLocal8Bit(error.reason()));
        return false;
    }
    return QIODevice::open(mode | Unbuffered);
}

bool ReplacementFileDevice::commit()
{
    if (!m_file) {
        setErrorString(QCoreApplication::translate("ReplacementFileDevice", "not open"));
        return false;
    }
    if (!m_failed) {
        try {
            m_file->commit();
        } catch (const FileError &error) {
            fail(QString::fromLocal8Bit(error.reason()));
        }
    }
    const bool ok = !m_failed;
    // The answer is taken before this call, which drops m_file either way, so a second commit
    // without a new open answers false.
    discard(); // after a commit there is nothing left to drop
    return ok;
}

void ReplacementFileDevice::discard()
{
    m_file.reset();
    if (isOpen())
        QIODevice::close();
}

qint64 ReplacementFileDevice::readData(char *, qint64)
{
    return -1;
}

qint64 ReplacementFileDevice::writeData(const char *data, qint64 size)
{
    // One failed write leaves the content incomplete, so nothing more is accepted and commit will
    // not call m_file->commit().
    if (m_failed || !m_file)
        return -1;
    try {
        m_file->write(
            std::span(reinterpret_cast<const std::uint8_t *>(data), static_cast<std::size_t>(size)));
    } catch (const FileError &error) {
        fail(QString::fromLocal8Bit(error.reason()));
        return -1;
    }
    return size;
}

void ReplacementFileDevice::fail(const QString &reason)
{
    // The first failure is the one that tells why.
    if (!m_failed)
        setErrorString(reason);
    m_failed = true;
}

} // namespace lumo
