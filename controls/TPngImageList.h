#pragma once
// A list of equally sized images with names, as the ribbon controls and the main window use it. Replacing an
// image (for example from a theme archive) tells every user of the list to repaint.
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class TPngImageList : public QObject {
    Q_OBJECT
public:
    explicit TPngImageList(QSize imageSize = QSize(16, 16), QObject *parent = nullptr);

    QSize imageSize() const { return m_size; }
    int Width() const { return m_size.width(); }
    int Height() const { return m_size.height(); }
    int Count() const { return int(m_images.size()); }

    // Appends an image (scaled to the list's size when it differs); answers its index.
    int add(const QPixmap &image, const QString &name = QString());
    // Replaces image index; out-of-range indices are ignored.
    void replace(int index, const QPixmap &image);
    QPixmap image(int index) const; // null when out of range
    QString name(int index) const;
    int indexOf(const QString &name) const; // -1 when absent
    void clear();

signals:
    // Any image was added, replaced or removed.
    void changed();

private:
    QPixmap fitted(const QPixmap &image) const;

    QSize m_size;
    std::vector<QPixmap> m_images;
    QStringList m_names;
};
