#pragma once
// PNG files of chart images, written with libpng at a chosen filter and zlib level. Charts are large flat
// areas and thin lines: the "sub" filter with a low zlib level packs them nearly as small as the defaults at
// a fraction of the time.
#include <QString>

class QImage;
class QIODevice;

namespace lumo::cli {

struct PngSettings {
    int zlibLevel = 2;     // 0 (store) ... 9
    bool subFilter = true; // the "sub" filter on every row; false: no filter
};

// Writes image (any format; 32-bit RGB is written without conversion) as an 8-bit RGB PNG to device. Returns
// an error text, empty on success.
QString writePng(const QImage &image, QIODevice &device, const PngSettings &settings = {});

} // namespace lumo::cli
