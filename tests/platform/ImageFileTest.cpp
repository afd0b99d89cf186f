// Image files: written whole or not at all, with the reason when not.
#include "platform/ImageFile.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Pixels that do not compress, so the encoded size follows the image size.
QImage noise(int side)
{
    QImage image(side, side, QImage::Format_RGB888);
    quint32 state = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, qRgb(int(state >> 24), int(state >> 16) & 0xff, int(state >> 8) & 0xff));
        }
    }
    return image;
}

qint64 encodedSize(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes.size();
}

TEST(ImageFile, WritesAnImageThatReadsBack)
{
    QTemporaryDir dir;
    const QImage image = noise(40);
    for (const char *format : {"png", "jpg"}) {
        const QString path = dir.filePath(QStringLiteral("x.") + QLatin1String(format));
        EXPECT_EQ(lumo::writeImageFile(image, path, format), std::nullopt) << format;
        const QImage back = QImageReader(path).read();
        EXPECT_EQ(back.size(), image.size()) << format;
        if (QByteArray(format) == "png") {
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB888), image);
        }
    }
    const auto missing = lumo::writeImageFile(image, dir.filePath("no/such/x.png"), "png");
    EXPECT_EQ(missing, QStringLiteral("No such file or directory"));
}

TEST(ImageFile, AWriteCutShortFailsWithItsReasonAndKeepsTheOldFile)
{
    // A file size limit cuts the write short, like a full disk: for images that go out only when the file
    // is committed (smaller than a device's write buffer) and for larger ones, in both formats.
    QTemporaryDir dir;
    const QByteArray old = "the old image";
    const struct {
        const char *format;
        int side;
    } cases[] = {{"png", 50}, {"png", 100}, {"jpg", 90}, {"jpg", 200}};
    for (const auto &[format, side] : cases) {
        SCOPED_TRACE(testing::Message() << side << " " << format);
        const QImage image = noise(side);
        ASSERT_GT(encodedSize(image, format), 4096);
        const QString path = dir.filePath(QStringLiteral("chart.") + QLatin1String(format));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const std::optional<QString> why = lumo::writeImageFile(image, path, format);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_EQ(why, QStringLiteral("File too large"));
        EXPECT_EQ(lumo::test::fileContents(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
        QFile::remove(path);
    }
}

} // namespace
