#include "controls/ImageList.h"

#include <QImage>

namespace lumo {

ImageList::ImageList(QSize imageSize, QObject *parent) : QObject(parent), m_size(imageSize)
{
}

int ImageList::add(const QPixmap &image)
{
    m_images.append(image.size() == m_size ? image : image.scaled(m_size));
    emit changed();
    return count() - 1;
}

void ImageList::replace(int index, const QPixmap &image)
{
    if (!isValidIndex(index))
        return;
    m_images[index] = image.size() == m_size ? image : image.scaled(m_size);
    emit changed();
}

void ImageList::clear()
{
    m_images.clear();
    emit changed();
}

QPixmap ImageList::image(int index) const
{
    return isValidIndex(index) ? m_images[index] : QPixmap();
}

QPixmap ImageList::greyed(int index) const
{
    if (!isValidIndex(index))
        return {};
    QImage img = m_images[index].toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int g = (qGray(line[x]) + 2 * 192) / 3; // lightened grey, as a disabled image
            line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
        }
    }
    return QPixmap::fromImage(img);
}

} // namespace lumo
