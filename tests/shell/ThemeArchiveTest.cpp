/*
 * Checks how icon pictures in a ZIP archive replace built-in ones, and which archives and PNGs are
 * refused. Archives are written to a temporary directory, some with PNGs assembled or damaged byte
 * by byte. Some tests then run loadThemeImages over three in-memory icon lists and compare the
 * number of replaced icons and sampled pixels with pictures taken before the load. Others ask
 * ThemeArchiveReader directly, for its status and error text. The rule behind the load tests is
 * that an absent entry is passed over, while a bad one ends the load and keeps what was replaced
 * before it.
 */
#include "shell/ThemeArchive.h"
#include "controls/ImageList.h"
#include "platform/ThemeArchiveReader.h"
#include "shell/BuiltinIcons.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <array>
#include <gtest/gtest.h>
#include <zip.h>

using namespace lumo;

namespace {

// The picture is one flat opaque colour, so a test can probe a single pixel, and scaling leaves
// the value there unchanged.
QByteArray pngOf(QColor color, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The CRC-32 of a PNG chunk.
quint32 crc32(const QByteArray &bytes)
{
    // The register starts as all ones and is inverted at the end, as PNG and ZIP checksums
    // require.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // Without the cast a byte of 0x80 or more could be sign-extended where char is signed, and
        // would disturb the upper 24 bits.
        crc ^= quint8(byte);
        // Bits are taken lowest first. The term 0u - (crc & 1u) is all ones when the low bit is
        // set and zero otherwise, so the polynomial is applied only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A chunk is length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data: 13 bytes of IHDR data give a length of 13 and a checksum over 17 bytes.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray body = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(body), crc.data());
    return chunk + body + crc;
}

// An 8-bit RGB picture made by hand, whose image data is `rows` (filter bytes included) however long.
QByteArray handMadePng(quint32 width, quint32 height, bool interlaced, const QByteArray &rows)
{
    // Bytes 10 and 11, the compression and filter methods, stay zero, the only values PNG defines.
    // Width and height take bytes 0 to 7.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // RGB
    header[12] = char(interlaced ? 1 : 0);
    const QByteArray zlibStream = qCompress(rows, 9).mid(4); // without Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", zlibStream) +
           pngChunk("IEND", {});
}

// Writes a ZIP archive with the given entries (stored, not compressed, so that damage is easy to place).
void writeArchive(const QString &path, const QList<std::pair<QString, QByteArray>> &entries)
{
    // The ASSERT macros return only from this helper. The calling test is marked as failed but
    // carries on.
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto &[name, bytes] : entries) {
        // The final 0 leaves the buffer with the caller, and libzip reads it only in zip_close.
        // The entries must therefore stay alive until then, which the reference parameter ensures.
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        ASSERT_NE(source, nullptr);
        const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_OVERWRITE);
        ASSERT_GE(index, 0);
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// Passes one PNG through a real archive and returns the reader's verdict on it. The result is
// built before the temporary directory is removed.
ThemeArchiveReader::Picture pictureOf(const QByteArray &png)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lumo-viewer.theme");
    writeArchive(path, {{"a.png", png}});
    return ThemeArchiveReader::fromFile(path).picture("a.png");
}

// The three lists start with the built-in icons. A name and its picture share the same index,
// which is how the lookups below find a picture by name.
struct Lists {
    ImageList small{QSize(16, 16)};
    ImageList large{QSize(32, 32)};
    ImageList marker{QSize(32, 32)};
    Lists()
    {
        fillSmallIcons(small);
        fillLargeIcons(large);
        fillMarkerIcons(marker);
    }
    // The result points at this object's members, so it must not outlive the object. Loading
    // through it changes these lists in place.
    std::array<NamedImageList, 3> all()
    {
        return {NamedImageList{&small, smallIconNames()}, NamedImageList{&large, largeIconNames()},
                NamedImageList{&marker, markerIconNames()}};
    }
    static QImage imageOf(const NamedImageList &named, const char *name)
    {
        // The name must be in the list: indexOf gives -1 for an unknown one, and that goes
        // straight into image().
        return named.list->image(int(named.names.indexOf(QLatin1String(name)))).toImage();
    }
    // Each lookup reads the list as it is now and returns a separate image, so one taken before a
    // load serves as the baseline after it.
    QImage small_(const char *name) { return imageOf(all()[0], name); }
    QImage large_(const char *name) { return imageOf(all()[1], name); }
    QImage marker_(const char *name) { return imageOf(all()[2], name); }
};

TEST(ThemeArchive, BuiltInListsHaveTheirNamesAndPictures)
{
    Lists lists;
    const auto all = lists.all();
    const int counts[] = {18, 18, 48};
    for (int l = 0; l < 3; ++l) {
        // These must be assertions that stop the test, since the fixed indices below, up to 47,
        // would run past the end of a shorter list.
        ASSERT_EQ(all[l].list->count(), counts[l]);
        ASSERT_EQ(all[l].names.size(), counts[l]);
    }
    EXPECT_EQ(all[0].names[8], QStringLiteral("16_open"));
    EXPECT_EQ(all[1].names[16], QStringLiteral("32_window"));
    EXPECT_EQ(all[1].names[17], QStringLiteral("32_report"));
    EXPECT_EQ(all[2].names[0], QStringLiteral("32_d1"));
    EXPECT_EQ(all[2].names[29], QStringLiteral("32_m15"));
    EXPECT_EQ(all[2].names[44], QStringLiteral("32_o15"));
    EXPECT_EQ(all[2].names[47], QStringLiteral("32_next_peak"));
    // Every icon is drawn: no picture is left fully transparent, and no two icons of a list are the same.
    for (const NamedImageList &named : all) {
        for (int i = 0; i < named.list->count(); ++i) {
            const QImage image = named.list->image(i).toImage();
            EXPECT_EQ(image.size(), named.list->imageSize());
            bool painted = false;
            for (int y = 0; y < image.height() && !painted; ++y)
                for (int x = 0; x < image.width() && !painted; ++x)
                    painted = qAlpha(image.pixel(x, y)) > 0;
            EXPECT_TRUE(painted) << named.names[i].toStdString();
            // Comparing only with earlier icons meets each pair once: 48 markers make 48 * 47 / 2
            // = 1128 comparisons.
            for (int j = 0; j < i; ++j)
                EXPECT_NE(image, named.list->image(j).toImage()) << named.names[i].toStdString();
        }
    }
}

TEST(ThemeArchive, ReplacesNamedIconsAndStopsAtADamagedOne)
{
    QTemporaryDir dir;
    Lists lists;
    const QImage builtinSave = lists.large_("32_save");
    const QImage builtinM3 = lists.marker_("32_m3");
    const QString path = themeArchivePath(dir.filePath("lumo-viewer"));
    EXPECT_EQ(path, dir.filePath("lumo-viewer.theme"));

    // Only 16_open counts. The next two names do not match exactly, one by case and one by its
    // folder, so they are passed over as absent. 32_save is found but cannot be decoded, which
    // ends the load before 32_m3, hence the result 1.
    writeArchive(path, {{"16_open.png", pngOf(Qt::red, 16)},
                        {"32_OPEN.png", pngOf(Qt::green, 32)}, // letter case must match: ignored
                        {"sub/32_print.png", pngOf(Qt::green, 32)},
                        {"32_save.png", QByteArray("this is not a PNG")},
                        {"32_m3.png", pngOf(Qt::blue, 32)}});
    EXPECT_EQ(loadThemeImages(path, lists.all()), 1);
    EXPECT_EQ(lists.small_("16_open").pixel(3, 3), QColor(Qt::red).rgba());
    EXPECT_NE(lists.large_("32_open").pixel(16, 20), QColor(Qt::green).rgba());
    EXPECT_NE(lists.large_("32_print").pixel(16, 20), QColor(Qt::green).rgba());
    // The damaged entry ended the step: it and every later image keep the built-in pictures.
    EXPECT_EQ(lists.large_("32_save"), builtinSave);
    // 32_m3 is a valid picture in a different list from the damaged one, so the stop carries over
    // from list to list.
    EXPECT_EQ(lists.marker_("32_m3"), builtinM3);
}

// Two entries for two different lists both load although every other icon is absent from the
// archive, so a missing entry does not end the load. The 64 pixel picture comes out at the marker
// list's 32.
TEST(ThemeArchive, ReplacesAcrossAllListsAndScalesToTheListSize)
{
    QTemporaryDir dir;
    Lists lists;
    const QString path = dir.filePath("lumo-viewer.theme");
    writeArchive(path, {{"32_m3.png", pngOf(Qt::yellow, 64)}, {"32_window.png", pngOf(Qt::cyan, 32)}});
    EXPECT_EQ(loadThemeImages(path, lists.all()), 2);
    const QImage m3 = lists.marker_("32_m3");
    EXPECT_EQ(m3.size(), QSize(32, 32));
    EXPECT_EQ(m3.pixel(10, 10), QColor(Qt::yellow).rgba());
    EXPECT_EQ(lists.large_("32_window").pixel(10, 10), QColor(Qt::cyan).rgba());
}

// A missing file and a file that is no ZIP archive give the same result: zero replacements and
// untouched lists.
TEST(ThemeArchive, NoArchiveOrNotAnArchiveKeepsBuiltIns)
{
    QTemporaryDir dir;
    Lists lists;
    const QImage before = lists.small_("16_about");
    EXPECT_EQ(loadThemeImages(dir.filePath("missing.theme"), lists.all()), 0);
    QFile junk(dir.filePath("junk.theme"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(200, 'x'));
    // Closing flushes the 200 bytes, so the load sees the full file.
    junk.close();
    EXPECT_EQ(loadThemeImages(junk.fileName(), lists.all()), 0);
    EXPECT_EQ(lists.small_("16_about"), before);
}

TEST(ThemeArchive, DamagedEntryDataEndsTheStep)
{
    QTemporaryDir dir;
    Lists lists;
    const QString path = dir.filePath("lumo-viewer.theme");
    const QByteArray red = pngOf(Qt::red, 16);
    writeArchive(path, {{"16_about.png", red}, {"16_all_clear.png", red}});
    // Flip bytes inside the second entry's data: its checksum no longer matches.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The first occurrence of the name is in the entry's local header, directly before its data.
    // The ZIP directory repeats the name only at the end of the file.
    const qsizetype second = bytes.indexOf("16_all_clear.png");
    ASSERT_GT(second, 0);
    // The chunk type can be found in the raw file because entries are stored uncompressed. The
    // flipped bytes start 4 further on, after the type itself, and XOR with a nonzero value is
    // certain to change each one.
    const qsizetype data = bytes.indexOf("IDAT", second);
    ASSERT_GT(data, second);
    for (int i = 0; i < 8; ++i)
        bytes[data + 4 + i] = char(bytes[data + 4 + i] ^ 0x5a);
    // Reading left the position at the end, so without the seek the damaged copy would be appended
    // and the original entry would stay intact.
    file.seek(0);
    file.write(bytes);
    file.close();
    const QImage builtinClear = lists.small_("16_all_clear");
    EXPECT_EQ(loadThemeImages(path, lists.all()), 1);
    EXPECT_EQ(lists.small_("16_about").pixel(2, 2), QColor(Qt::red).rgba());
    EXPECT_EQ(lists.small_("16_all_clear"), builtinClear);
}

TEST(ThemeArchive, APictureLargerThanAnIconOrAnOversizedEntryEndsTheStep)
{
    // Both limits are tested one step beyond: side + 1 pixels, and maxEntrySize + 1 bytes. The
    // side limit is inclusive, as the load of a picture of exactly this side at the end shows.
    const int side = ThemeArchiveReader::maxImageSide;
    const struct {
        const char *what;
        QByteArray second;
    } cases[] = {
        {"too wide", pngOf(Qt::green, side + 1)},
        {"entry too large", QByteArray(ThemeArchiveReader::maxEntrySize + 1, '\0')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        Lists lists;
        const QImage builtinClear = lists.small_("16_all_clear");
        const QImage builtinM3 = lists.marker_("32_m3");
        const QString path = dir.filePath("lumo-viewer.theme");
        writeArchive(path, {{"16_about.png", pngOf(Qt::red, 16)},
                            {"16_all_clear.png", c.second},
                            {"32_m3.png", pngOf(Qt::blue, 32)}});
        // The entry before the bad one stays replaced, and the valid 32_m3 after it is not
        // reached, so the count is 1.
        EXPECT_EQ(loadThemeImages(path, lists.all()), 1);
        EXPECT_EQ(lists.small_("16_about").pixel(2, 2), QColor(Qt::red).rgba());
        EXPECT_EQ(lists.small_("16_all_clear"), builtinClear);
        EXPECT_EQ(lists.marker_("32_m3"), builtinM3);
    }
    // The largest picture allowed still loads.
    QTemporaryDir dir;
    Lists lists;
    const QString path = dir.filePath("lumo-viewer.theme");
    writeArchive(path, {{"32_m3.png", pngOf(Qt::blue, side)}});
    EXPECT_EQ(loadThemeImages(path, lists.all()), 1);
}

TEST(ThemeArchive, ThePictureSizeIsReadFromTheHeaderBeforeDecoding)
{
    // A header that claims 5000 x 5000 pixels over a few bytes of data: refused for its size, not decoded.
    QByteArray png = pngOf(Qt::red, 16);
    // The index is that of the chunk type. Width is at +4 and height at +8, and the checksum
    // follows the 13 data bytes at +17.
    const qsizetype ihdr = png.indexOf("IHDR");
    ASSERT_GT(ihdr, 0);
    for (int k = 0; k < 2; ++k)
        qToBigEndian<quint32>(5000, png.data() + ihdr + 4 + 4 * k);
    // The checksum is renewed over type and data, 17 bytes, so that the picture cannot be refused
    // for a bad checksum instead of its size.
    qToBigEndian<quint32>(crc32(png.mid(ihdr, 4 + 13)), png.data() + ihdr + 4 + 13);
    QTemporaryDir dir;
    const QString path = dir.filePath("lumo-viewer.theme");
    writeArchive(path, {{"a.png", png}});
    const ThemeArchiveReader archive = ThemeArchiveReader::fromFile(path);
    ASSERT_TRUE(archive.isOpen());
    const ThemeArchiveReader::Picture picture = archive.picture("a.png");
    EXPECT_EQ(picture.status, ThemeArchiveReader::Status::Failed);
    EXPECT_TRUE(picture.error.contains("5000×5000")) << picture.error.toStdString();
    // A failed picture leaves the reader usable, and an absent entry is reported as Missing, not
    // Failed.
    EXPECT_EQ(archive.picture("b.png").status, ThemeArchiveReader::Status::Missing);
}

TEST(ThemeArchive, TheArchiveIsReadOnlyFromARegularFile)
{
    QTemporaryDir dir;
    const QString link = dir.filePath("zero.theme");
    // The link leads to a device that never reaches an end, so reading it whole would not finish.
    // The check has to apply to the link's target.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), link));
    const ThemeArchiveReader device = ThemeArchiveReader::fromFile(link);
    EXPECT_FALSE(device.isOpen());
    EXPECT_TRUE(device.error().contains("not a regular file")) << device.error().toStdString();
    const ThemeArchiveReader missing = ThemeArchiveReader::fromFile(dir.filePath("missing.theme"));
    EXPECT_FALSE(missing.isOpen());
    // An absent archive is told apart from a refused one by its empty error text.
    EXPECT_TRUE(missing.error().isEmpty());
}

} // namespace

// The image data may inflate to what the header's size needs, and not a byte more: a small picture over
// megabytes of compressed zeros is refused without being decoded.
TEST(ThemeArchive, ImageDataBeyondTheHeaderSizeIsRefused)
{
    // Interlacing splits the picture into seven passes, each with its own rows and filter bytes.
    // For 16 x 16 the first pass is 2 x 2 pixels: 2 * (1 + 2 * 3) = 14. For 5 x 3 the third pass
    // would start at row 4, which does not exist, so it adds nothing, not even a filter byte.
    const struct {
        const char *what;
        quint32 width, height;
        bool interlaced;
        qsizetype rowBytes; // what the size needs: rows of a filter byte and 3 bytes a pixel
    } cases[] = {
        {"16 x 16", 16, 16, false, 16 * (1 + 16 * 3)},
        {"16 x 16 interlaced", 16, 16, true, 14 + 14 + 26 + 52 + 100 + 200 + 392},
        {"5 x 3 interlaced, a pass empty", 5, 3, true, 4 + 4 + 0 + 4 + 10 + 14 + 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ThemeArchiveReader::Picture exact =
            pictureOf(handMadePng(c.width, c.height, c.interlaced, QByteArray(c.rowBytes, '\0')));
        EXPECT_EQ(exact.status, ThemeArchiveReader::Status::Loaded) << exact.error.toStdString();
        EXPECT_EQ(exact.image.size(), QSize(int(c.width), int(c.height)));

        // A single surplus byte is enough for refusal, so the limit is exact for plain and
        // interlaced pictures alike.
        const ThemeArchiveReader::Picture more =
            pictureOf(handMadePng(c.width, c.height, c.interlaced, QByteArray(c.rowBytes + 1, '\0')));
        EXPECT_EQ(more.status, ThemeArchiveReader::Status::Failed);
        EXPECT_TRUE(more.error.contains("more image data")) << more.error.toStdString();
    }
    // 64 MiB of zeros stand behind a picture that needs 16 * 49 = 784 bytes.
    const ThemeArchiveReader::Picture bomb =
        pictureOf(handMadePng(16, 16, false, QByteArray(64 << 20, '\0')));
    EXPECT_EQ(bomb.status, ThemeArchiveReader::Status::Failed);
    EXPECT_TRUE(bomb.error.contains("16×16")) << bomb.error.toStdString();
}
