/*
 * Stores pixmaps brought to one common size, some of them as a callback that runs on first use.
 * The public getters check the index and then go through imageAt, which turns a callback into a
 * stored pixmap. Adding, replacing and clearing emit changed(), but that late drawing does not.
 */
#include "controls/ImageList.h"

#include <QImage>

namespace lumo {

ImageList::ImageList(QSize imageSize, QObject *parent) : QObject(parent), m_size(imageSize)
{
}

QPixmap ImageList::fitted(const QPixmap &image) const
{
    return image.size() == m_size ? image : image.scaled(m_size);
}

int ImageList::add(const QPixmap &image)
{
    m_images.append({fitted(image), {}});
    emit changed();
    return count() - 1;
}

int ImageList::addDrawnWhenShown(std::function<QPixmap()> draw)
{
    m_images.append({QPixmap(), std::move(draw)});
    emit changed();
    return count() - 1;
}

void ImageList::replace(int index, const QPixmap &image)
{
    if (!isValidIndex(index))
        return;
    m_images[index] = {fitted(image), {}};
    emit changed();
}

const QPixmap &ImageList::imageAt(int index) const
{
    // The index must already be valid. The returned reference points into the list, so it must not
    // be kept across a change to it.
    Entry &entry = m_images[index];
    if (entry.draw) {
        entry.image = fitted(entry.draw());
        entry.draw = nullptr;
    }
    return entry.image;
}

void ImageList::clear()
{
    m_images.clear();
    emit changed();
}

QPixmap ImageList::image(int index) const
{
    return isValidIndex(index) ? imageAt(index) : QPixmap();
}

QPixmap ImageList::greyed(int index) const
{
    if (!isValidIndex(index))
        return {};
    QImage img = imageAt(index).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Black becomes 128 and white 213, and opaque pixels drop to an alpha of 127.
            const int g = (qGray(line[x]) + 2 * 192) / 3; // lightened grey, as a disabled image
            line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
        }
    }
    return QPixmap::fromImage(img);
}

} // namespace lumo
