#pragma once
// The image data of a PNG file measured against its header: the compressed data of a picture inflates to
// exactly the rows its size needs. Data that inflates to more (a small header before gigabytes of
// compressed zeros) is found after inflating one byte more than the header allows, before a decoder spends
// its time on all of it.
#include <QByteArrayView>

namespace lumo {

enum class PngImageData {
    Fits,     // the data inflates to no more than the header's size needs
    TooLarge, // the data inflates to more than the header's size needs
    Damaged,  // no PNG header, a cut chunk, or data that does not inflate
};

PngImageData checkPngImageData(QByteArrayView png);

} // namespace lumo
