#pragma once
// A list of equally sized images addressed by index, as the controls use for item images. Controls that show
// one follow its changes (changed()) and forget it when it is destroyed.
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSize>

#include <functional>

namespace lumo {

class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(QSize imageSize = QSize(16, 16), QObject *parent = nullptr);

    QSize imageSize() const { return m_size; }
    int count() const { return int(m_images.size()); }
    bool isValidIndex(int index) const { return index >= 0 && index < count(); }
    // Appends an image (scaled to the list's size when it differs); returns its index.
    int add(const QPixmap &image);
    // Appends an image that `draw` draws the first time it is asked for, so that a list filled at start-up
    // draws only the images that are shown; returns its index.
    int addDrawnWhenShown(std::function<QPixmap()> draw);
    void replace(int index, const QPixmap &image);
    void clear();
    QPixmap image(int index) const;
    // The image as drawn for a disabled item.
    QPixmap greyed(int index) const;

signals:
    void changed();

private:
    // An image, or what draws it until it is first asked for.
    struct Entry {
        QPixmap image;
        std::function<QPixmap()> draw;
    };

    QPixmap fitted(const QPixmap &image) const;
    const QPixmap &imageAt(int index) const;

    QSize m_size;
    mutable QList<Entry> m_images;
};

} // namespace lumo
