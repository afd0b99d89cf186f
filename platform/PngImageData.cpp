/*
 * Measures how much the compressed picture data of a PNG inflates to, against the size its header
 * calls for, without building a picture. checkPngImageData walks the chunks in file order: the
 * first must be the header, from which expectedBytes sets the limit, and each IDAT chunk is then
 * fed to one Inflater that carries the zlib state and the running count from chunk to chunk. The
 * walk ends early at the first chunk whose answer is not Fits.
 */
#include "platform/PngImageData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <zlib.h>

namespace lumo {
namespace {

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitsPerPixel = 0;
    bool interlaced = false;
};

std::uint32_t bigEndian32(const unsigned char *p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::optional<Header> readHeader(const unsigned char *data, std::uint32_t length)
{
    if (length != 13)
        return std::nullopt;
    Header h;
    h.width = bigEndian32(data);
    h.height = bigEndian32(data + 4);
    const int depth = data[8];
    const int colourType = data[9];
    int channels = 0;
    switch (colourType) {
    case 0: // grey
    case 3: // palette
        channels = 1;
        break;
    case 2: // RGB
        channels = 3;
        break;
    case 4: // grey and alpha
        channels = 2;
        break;
    case 6: // RGBA
        channels = 4;
        break;
    default:
        return std::nullopt;
    }
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16)
        return std::nullopt;
    // RGBA at depth 16 gives 4 * 16 = 64, the largest value possible here.
    h.bitsPerPixel = channels * depth;
    h.interlaced = data[12] == 1;
    return h;
}

// Bytes of the filtered rows of an image of that size: one filter byte and the pixels of each row.
std::uint64_t rowBytes(std::uint64_t columns, std::uint64_t rows, int bitsPerPixel)
{
    // An empty pass has no rows at all, so its filter bytes must not be counted either.
    if (columns == 0 || rows == 0)
        return 0;
    // Pixels are packed and each row is rounded up to whole bytes: 10 columns at 1 bit take (10 +
    // 7) / 8 = 2 bytes, 3 with the filter byte.
    return rows * (1 + (columns * std::uint64_t(bitsPerPixel) + 7) / 8);
}

// What the image data of the header inflates to: the rows of the image, or of each of the seven passes of
// an interlaced image.
std::uint64_t expectedBytes(const Header &h)
{
    if (!h.interlaced)
        return rowBytes(h.width, h.height, h.bitsPerPixel);
    struct Pass {
        int x0, y0, dx, dy;
    };
    static constexpr std::array<Pass, 7> passes{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    std::uint64_t total = 0;
    for (const Pass &p : passes) {
        // Counts the pixels from x0 on in steps of dx, rounding up. For the second pass, width 5
        // gives (5 - 4 + 8 - 1) / 8 = 1 column, while width 4 has no pixel at x0 = 4 and gives 0.
        const std::uint64_t columns = h.width > std::uint32_t(p.x0) ? (h.width - p.x0 + p.dx - 1) / p.dx : 0;
        const std::uint64_t rows = h.height > std::uint32_t(p.y0) ? (h.height - p.y0 + p.dy - 1) / p.dy : 0;
        total += rowBytes(columns, rows, h.bitsPerPixel);
    }
    return total;
}

// Inflates the image data chunk by chunk, counting what comes out and keeping none of it.
class Inflater {
public:
    // inflateInit needs the allocator fields set beforehand; the zeroed m_stream leaves them null,
    // which makes zlib use its own.
    explicit Inflater(std::uint64_t allowed) : m_allowed(allowed) { m_ok = inflateInit(&m_stream) == Z_OK; }
    ~Inflater() { inflateEnd(&m_stream); }
    // The inner zlib state belongs to one z_stream, and a copy would release it a second time.
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    // Takes the data of one chunk; the answer so far.
    PngImageData take(const unsigned char *data, std::uint32_t length)
    {
        if (!m_ok)
            return PngImageData::Damaged;
        if (m_ended)
            return PngImageData::Fits; // data after the end of the stream is never inflated
        m_stream.next_in = const_cast<unsigned char *>(data);
        m_stream.avail_in = length;
        while (m_stream.avail_in > 0) {
            std::array<unsigned char, 1 << 14> out;
            m_stream.next_out = out.data();
            m_stream.avail_out = out.size();
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            // The same 16384-byte buffer is overwritten on each turn and only the length is added
            // up. Comparing after each call stops an oversized stream at most one buffer past the
            // limit.
            m_produced += out.size() - m_stream.avail_out;
            if (m_produced > m_allowed)
                return PngImageData::TooLarge;
            if (result == Z_STREAM_END) {
                m_ended = true;
                break;
            }
            if (result != Z_OK && result != Z_BUF_ERROR)
                return PngImageData::Damaged;
            if (result == Z_BUF_ERROR && m_stream.avail_out > 0)
                break; // needs the next chunk
        }
        return PngImageData::Fits;
    }

private:
    z_stream m_stream{};
    std::uint64_t m_allowed;
    std::uint64_t m_produced = 0;
    bool m_ok = false;
    bool m_ended = false;
};

} // namespace

PngImageData checkPngImageData(QByteArrayView png)
{
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto *bytes = reinterpret_cast<const unsigned char *>(png.data());
    const std::size_t size = std::size_t(png.size());
    if (size < sizeof signature || !std::equal(signature, signature + sizeof signature, bytes))
        return PngImageData::Damaged;
    std::optional<Header> header;
    std::optional<Inflater> inflater;
    for (std::size_t at = sizeof signature; at < size;) {
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence 12 bytes
        // besides the data. Testing this first keeps size - at - 12 below from wrapping.
        if (size - at < 12)
            return PngImageData::Damaged;
        const std::uint32_t length = bigEndian32(bytes + at);
        if (length > size - at - 12)
            return PngImageData::Damaged;
        const unsigned char *type = bytes + at + 4;
        const unsigned char *data = bytes + at + 8;
        const auto is = [type](const char *name) { return std::equal(type, type + 4, name); };
        if (!header) {
            if (!is("IHDR") || !(header = readHeader(data, length)))
                return PngImageData::Damaged;
            // Set right after the header, so inflater holds a value whenever the IDAT branch is
            // reached.
            inflater.emplace(expectedBytes(*header));
        } else if (is("IDAT")) {
            if (const PngImageData d = inflater->take(data, length); d != PngImageData::Fits)
                return d;
        } else if (is("IEND")) {
            break;
        }
        at += 12 + std::size_t(length);
    }
    // A file that ends right after the signature has no header and counts as damaged.
    return header ? PngImageData::Fits : PngImageData::Damaged;
}

} // namespace lumo
