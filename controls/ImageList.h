#pragma once
// A list of equally sized images addressed by index, as the controls use for item images. Controls that show
// one follow its changes (changed()) and forget it when it is destroyed.
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSize>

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
    void replace(int index, const QPixmap &image);
    void clear();
    QPixmap image(int index) const;
    // The image as drawn for a disabled item.
    QPixmap greyed(int index) const;

signals:
    void changed();

private:
    QSize m_size;
    QList<QPixmap> m_images;
};

} // namespace lumo
