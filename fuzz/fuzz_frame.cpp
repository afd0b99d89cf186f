// Feeds an arbitrary byte stream to the single-instance channel's frame reader, once whole and once in
// pieces whose sizes come from the input. Both must give the same frames, and the frames encoded again must
// be the start of the stream.
#include "platform/CopyDataFrame.h"

#include <QList>
#include <cstdlib>

namespace {

struct Result {
    QList<lumo::CopyDataMessage> frames;
    bool failed = false;
};

Result readAll(const QByteArray &stream, const QByteArray &pieceSizes)
{
    Result result;
    lumo::FrameReader reader;
    qsizetype at = 0;
    for (qsizetype i = 0; at < stream.size(); ++i) {
        const qsizetype piece =
            pieceSizes.isEmpty() ? stream.size() : 1 + quint8(pieceSizes[i % pieceSizes.size()]);
        reader.append(stream.mid(at, piece));
        at += piece;
        while (std::optional<lumo::CopyDataMessage> frame = reader.next())
            result.frames.append(*frame);
    }
    result.failed = reader.failed();
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte says how many of the following bytes give the piece sizes; the rest is the stream.
    const std::size_t sizeBytes = std::min<std::size_t>(data[0] % 16, size - 1);
    const QByteArray pieceSizes(reinterpret_cast<const char *>(data + 1), qsizetype(sizeBytes));
    const QByteArray stream(reinterpret_cast<const char *>(data + 1 + sizeBytes),
                            qsizetype(size - 1 - sizeBytes));

    const Result whole = readAll(stream, {});
    const Result pieces = readAll(stream, pieceSizes);
    if (whole.frames != pieces.frames || whole.failed != pieces.failed)
        std::abort();
    QByteArray encoded;
    for (const lumo::CopyDataMessage &frame : whole.frames) {
        if (quint32(frame.payload.size()) > lumo::FrameReader::maxPayload)
            std::abort();
        encoded += lumo::encodeFrame(frame);
    }
    if (!stream.startsWith(encoded))
        std::abort();
    return 0;
}
