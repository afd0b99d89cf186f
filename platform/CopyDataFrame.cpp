/*
 * Messages become length-prefixed frames, and the reader cuts them off the front of its buffer
 * again. One appended piece may hold several frames, so next() is to be called until it returns
 * nothing. An oversized length sets a lasting failure, after which further bytes are dropped.
 */
#include "platform/CopyDataFrame.h"

#include <QtEndian>

namespace lumo {

namespace {
constexpr qsizetype headerSize = 8;
}

QByteArray encodeFrame(const CopyDataMessage &message)
{
    QByteArray frame(headerSize, Qt::Uninitialized);
    qToLittleEndian<quint32>(message.dwData, frame.data());
    qToLittleEndian<quint32>(quint32(message.payload.size()), frame.data() + 4);
    frame += message.payload;
    return frame;
}

void FrameReader::append(const QByteArray &bytes)
{
    if (!m_failed)
        m_buffer += bytes;
}

std::optional<CopyDataMessage> FrameReader::next()
{
    if (m_failed || m_buffer.size() < headerSize)
        return std::nullopt;
    const quint32 size = qFromLittleEndian<quint32>(m_buffer.constData() + 4);
    // The length is checked before waiting for the payload, so a huge value cannot make the buffer
    // grow while next() reports an incomplete frame.
    if (size > maxPayload) {
        m_failed = true;
        m_buffer.clear();
        return std::nullopt;
    }
    // The header stays in the buffer until its payload is complete and is read again on the next
    // call.
    if (m_buffer.size() < headerSize + qsizetype(size))
        return std::nullopt;
    CopyDataMessage message;
    message.dwData = qFromLittleEndian<quint32>(m_buffer.constData());
    message.payload = m_buffer.mid(headerSize, size);
    m_buffer.remove(0, headerSize + size);
    return message;
}

} // namespace lumo
