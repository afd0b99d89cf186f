/*
 * Keeps pixmaps and names in two parallel lists under one index, so add() and clear() change both
 * together.
 */
#include "controls/TPngImageList.h"

TPngImageList::TPngImageList(QSize imageSize, QObject *parent) : QObject(parent), m_size(imageSize)
{
}

QPixmap TPngImageList::fitted(const QPixmap &image) const
{
    // A null image is stored as it is and still takes up an index.
    if (image.isNull() || image.size() == m_size)
        return image;
    // The aspect ratio is not kept: 32x16 in a 16x16 list is squeezed to half its width.
    return image.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int TPngImageList::add(const QPixmap &image, const QString &name)
{
    m_images.push_back(fitted(image));
    m_names.push_back(name);
    emit changed();
    return Count() - 1;
}

void TPngImageList::replace(int index, const QPixmap &image)
{
    if (index < 0 || index >= Count())
        return;
    m_images[std::size_t(index)] = fitted(image);
    emit changed();
}

QPixmap TPngImageList::image(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return m_images[std::size_t(index)];
}

QString TPngImageList::name(int index) const
{
    return index >= 0 && index < m_names.size() ? m_names[index] : QString();
}

int TPngImageList::indexOf(const QString &name) const
{
    // With duplicate names the first one wins.
    return int(m_names.indexOf(name));
}

void TPngImageList::clear()
{
    m_images.clear();
    m_names.clear();
    emit changed();
}
