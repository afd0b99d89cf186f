#pragma once
// A copy-data message {dwData, cbData, payload} and its wire form on the single-instance channel.
#include <QByteArray>
#include <optional>

namespace lumo {

// One message: dwData and the payload (cbData is the payload's size).
struct CopyDataMessage {
    quint32 dwData = 0;
    QByteArray payload;

    bool operator==(const CopyDataMessage &) const = default;
};

// Wire form of a message: dwData and cbData as little-endian 32-bit numbers, then cbData payload bytes.
QByteArray encodeFrame(const CopyDataMessage &message);

// Collects frames from a byte stream that may arrive in pieces.
class FrameReader {
public:
    // Frames larger than this are refused; the stream is then unusable.
    static constexpr quint32 maxPayload = 16u * 1024u * 1024u;

    void append(const QByteArray &bytes);
    // The next complete frame, or nothing when more bytes are needed or the stream failed.
    std::optional<CopyDataMessage> next();
    bool failed() const { return m_failed; }

private:
    QByteArray m_buffer;
    bool m_failed = false;
};

} // namespace lumo
