// Image lists: an image added to be drawn when shown is drawn once, the first time it is asked for, at the
// list's size; a replacement before that takes its place undrawn.
#include "controls/ImageList.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

QPixmap filled(QSize size, QColor colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

TEST(ImageList, ImagesDrawnWhenShownAreDrawnOnceAtTheListsSize)
{
    lumo::ImageList list(QSize(16, 16));
    int drawn = 0;
    list.add(filled(QSize(16, 16), Qt::red));
    const int later = list.addDrawnWhenShown([&] {
        ++drawn;
        return filled(QSize(32, 32), Qt::blue);
    });
    const int replaced = list.addDrawnWhenShown([&] {
        ++drawn;
        return filled(QSize(16, 16), Qt::yellow);
    });
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(drawn, 0); // nothing drawn before it is shown

    list.replace(replaced, filled(QSize(16, 16), Qt::green));
    const QImage image = list.image(later).toImage();
    EXPECT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(image.pixelColor(8, 8), QColor(Qt::blue));
    EXPECT_EQ(list.greyed(later).size(), QSize(16, 16));
    EXPECT_EQ(list.image(later).toImage(), image);
    EXPECT_EQ(drawn, 1); // drawn once, kept after
    EXPECT_EQ(list.image(replaced).toImage().pixelColor(8, 8), QColor(Qt::green));
    EXPECT_EQ(drawn, 1); // the replaced picture is never drawn
    EXPECT_EQ(list.image(0).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_TRUE(list.image(3).isNull());
}
