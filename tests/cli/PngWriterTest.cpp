// PNG files written with libpng read back as the same picture, at every filter and level the writer offers.
#include "cli/PngWriter.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The picture drawn here has smooth edges, a flat block and a set resolution. The tests encode it
// with writePng() into a buffer in memory and decode it with Qt's own reader, so writer and reader
// are independent. An empty string from writePng() means success, and other text is the error.
QImage chartLike()
{
    QImage image(97, 61, QImage::Format_RGB32); // odd sizes: no row padding assumed
    image.fill(QColor(10, 20, 30));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 0), 2));
    p.drawLine(0, 50, 96, 3);
    p.fillRect(5, 5, 20, 10, QColor(200, 0, 100));
    p.end();
    // 3780 dots per metre are about 96 per inch (3780 x 0.0254 = 96.01). PNG stores whole dots per
    // metre, so the number comes back unrounded.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

} // namespace

TEST(PngWriter, ReadsBackAsTheSamePicture)
{
    const QImage image = chartLike();
    for (const bool sub : {false, true}) {
        for (const int level : {0, 1, 3, 9}) {
            SCOPED_TRACE(testing::Message() << "sub " << sub << ", level " << level);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            EXPECT_EQ(lumo::cli::writePng(image, buffer, {level, sub}), QString());
            QImage back;
            ASSERT_TRUE(back.loadFromData(buffer.data(), "PNG"));
            // QImage also compares formats, and the reader may choose another one, so the picture
            // is converted before the comparison.
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
            EXPECT_EQ(back.dotsPerMeterX(), 3780);
        }
    }
    // Other formats are converted first.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The picture is opaque, so going through an alpha format and back loses nothing.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(lumo::cli::writePng(argb, buffer), QString());
    QImage back;
    ASSERT_TRUE(back.loadFromData(buffer.data(), "PNG"));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
}

TEST(PngWriter, ReportsADeviceThatRefusesToWrite)
{
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(lumo::cli::writePng(chartLike(), readOnly).isEmpty());
    QBuffer any;
    any.open(QIODevice::WriteOnly);
    // Here the device would take the data; the null image alone is the reason to fail.
    EXPECT_FALSE(lumo::cli::writePng(QImage(), any).isEmpty());
}
