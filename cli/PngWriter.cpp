/*
 * Encodes a QImage as PNG through libpng and sends the bytes to a QIODevice. writePng hands libpng
 * a local Output as its I/O pointer, through which the callbacks reach the device and leave the
 * first error text. Errors inside libpng do not come back as return values: reportError jumps to
 * the setjmp in writePng, which frees the structs and returns that text.
 */
#include "cli/PngWriter.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QImage>

#include <png.h>

#include <csetjmp>

namespace lumo::cli {

namespace {

struct Output {
    QIODevice *device;
    QString error;
};

void writeData(png_structp png, png_bytep data, png_size_t length)
{
    auto *out = static_cast<Output *>(png_get_io_ptr(png));
    if (out->device->write(reinterpret_cast<const char *>(data), qint64(length)) != qint64(length)) {
        // Stored before png_error, because reportError keeps a text that is already there and the
        // device's reason says more than "write failed".
        out->error = out->device->errorString();
        png_error(png, "write failed");
    }
}

// Empty but needed: given a null flush callback, libpng uses its default one, which takes the I/O
// pointer for a FILE.
void flushData(png_structp)
{
}

void reportError(png_structp png, png_const_charp message)
{
    auto *out = static_cast<Output *>(png_get_io_ptr(png));
    // The I/O pointer is null until png_set_write_fn has run; writePng then falls back to its
    // general text.
    if (out && out->error.isEmpty())
        out->error = QString::fromLatin1(message);
    // libpng does not allow an error callback to return.
    std::longjmp(png_jmpbuf(png), 1);
}

void ignoreWarning(png_structp, png_const_charp)
{
}

// Rows of 32-bit pixels as stored by QImage: 0xffRRGGBB in native byte order.
QImage asRgb32(const QImage &image)
{
    if (image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QString writePng(const QImage &source, QIODevice &device, const PngSettings &settings)
{
    if (source.isNull())
        return QCoreApplication::translate("lumo::cli", "empty image");
    const QImage image = asRgb32(source);
    Output out{&device, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, reportError, ignoreWarning);
    if (!png)
        return QCoreApplication::translate("lumo::cli", "out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return QCoreApplication::translate("lumo::cli", "out of memory");
    }
    // The first pass yields 0 and goes on; a later libpng error lands here again with 1. Both
    // structs must exist by now so that this branch can free them.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return out.error.isEmpty() ? QCoreApplication::translate("lumo::cli", "PNG not written") : out.error;
    }
    png_set_write_fn(png, &out, writeData, flushData);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, settings.subFilter ? PNG_FILTER_SUB : PNG_FILTER_NONE);
    png_set_compression_level(png, settings.zlibLevel);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    const int ppm = image.dotsPerMeterX();
    if (ppm > 0 && image.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, png_uint_32(ppm), png_uint_32(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    // Comes before the pixel transformations below, which libpng expects after the header is
    // written.
    png_write_info(png, info);
    // Memory holds B, G, R, A on little-endian machines and A, R, G, B on big-endian ones.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_bgr(png);
        // On writing, this makes libpng drop the fourth byte of each pixel, so the 4-byte pixels
        // in memory fit the 3-byte RGB declared in the header.
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return {};
}

} // namespace lumo::cli
