// Icons made when first shown: nothing is made while the icon is only handed around (into a menu's action),
// and once made every size and mode is the icon's own; the title bar icons of the deferring style are those
// of its base style.
#include "controls/DeferredTitleBarIcons.h"
#include "controls/DeferredIconEngine.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QWidget>
#include <gtest/gtest.h>

using lumo::DeferredIconEngine;

namespace {

// Two sizes drawn differently, so a wrong size or mode shows.
QIcon twoSizeIcon()
{
    QIcon icon;
    for (const auto &[side, colour] : {std::pair{16, QColor(Qt::red)}, std::pair{32, QColor(Qt::blue)}}) {
        QPixmap pixmap(side, side);
        pixmap.fill(colour);
        QPainter p(&pixmap);
        // The mark sits in the top left corner, half as wide and a quarter as high as the icon, so
        // a shifted or wrongly scaled drawing differs too.
        p.fillRect(0, 0, side / 2, side / 4, Qt::green);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Goes through QImage because pixmaps have no comparison of their own.
QImage image(const QIcon &icon, int side, QIcon::Mode mode)
{
    return icon.pixmap(QSize(side, side), mode).toImage();
}

// Draws through QIcon::paint, a different route into the engine than asking for a pixmap.
QImage painted(const QIcon &icon, QRect rect)
{
    QImage target(48, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this fill, two equal drawings could compare as
    // different.
    target.fill(Qt::transparent);
    QPainter p(&target);
    icon.paint(&p, rect);
    return target;
}

// Counts what the deferring style asks of its base.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    // Counts the request, then passes it on, so the caller still gets the real Fusion icon.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        ++asked;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // Mutable because standardIcon is const; the tests set it back to 0 themselves.
    mutable int asked = 0;
};

} // namespace

TEST(DeferredIcon, IsMadeOnceWhenFirstShownAndThenAnswersAsTheIconMade)
{
    int made = 0;
    // The function is kept and run later, so made, captured by reference, has to outlive the first
    // showing.
    const QIcon deferred = DeferredIconEngine::icon([&] {
        ++made;
        return twoSizeIcon();
    });
    const QIcon copy = deferred;
    QMenu menu;
    menu.addAction(QStringLiteral("Restore"))->setIcon(copy);
    EXPECT_EQ(made, 0) << "handed around, not shown";

    const QIcon plain = twoSizeIcon();
    // The icon holds only 16 and 32, so 24 and 40 also compare how a size in between and one above
    // the largest are answered.
    for (int side : {16, 24, 32, 40}) {
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            SCOPED_TRACE(testing::Message() << side << " px, mode " << int(mode));
            EXPECT_TRUE(image(deferred, side, mode) == image(plain, side, mode));
        }
        EXPECT_EQ(deferred.actualSize(QSize(side, side)), plain.actualSize(QSize(side, side)));
    }
    EXPECT_EQ(deferred.availableSizes(), plain.availableSizes());
    EXPECT_FALSE(deferred.isNull());
    // The second rectangle is off the origin and not square, which brings in placement and
    // alignment.
    for (const QRect rect : {QRect(0, 0, 16, 16), QRect(3, 5, 40, 30)})
        EXPECT_TRUE(painted(deferred, rect) == painted(plain, rect));
    // All the sizes, modes and paintings above, on an icon that had also been copied, cost one
    // call.
    EXPECT_EQ(made, 1);
}

TEST(DeferredIcon, APixmapAddedToACopyChangesOnlyThatCopy)
{
    const QIcon deferred = DeferredIconEngine::icon(twoSizeIcon);
    QIcon changed = deferred;
    QPixmap green(64, 64);
    green.fill(Qt::green);
    // Adding a pixmap detaches the copy from the icon it shares its data with, so the engine must
    // clone itself properly.
    changed.addPixmap(green);
    EXPECT_EQ(image(changed, 64, QIcon::Normal).pixelColor(20, 20), QColor(Qt::green));
    // The original has nothing above 32, so it answers with its blue drawing. Its own green mark
    // ends at 16 x 8, so green at (20, 20) could come only from the added pixmap.
    EXPECT_EQ(image(deferred, 64, QIcon::Normal).pixelColor(20, 20), QColor(Qt::blue));
}

TEST(DeferredTitleBarIcons, TitleBarIconsAreTheBaseStylesAndAskedOfItOnlyWhenShown)
{
    auto *base = new CountingStyle;
    lumo::DeferredTitleBarIcons style(base); // owns base
    // A separate Fusion style, so that fetching the expected icon doesn't raise the count in base.
    // It has no owner and is deleted at the end.
    QStyle *reference = QStyleFactory::create(QStringLiteral("Fusion"));
    QWidget widget;
    for (QStyle::StandardPixmap which : {QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarMinButton,
                                         QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarCloseButton}) {
        SCOPED_TRACE(int(which));
        base->asked = 0;
        const QIcon icon = style.standardIcon(which, nullptr, &widget);
        EXPECT_EQ(base->asked, 0);
        const QIcon expected = reference->standardIcon(which, nullptr, &widget);
        for (int side : {16, 32})
            EXPECT_TRUE(image(icon, side, QIcon::Normal) == image(expected, side, QIcon::Normal));
        // Two sizes were drawn, yet the base was asked once: the icon is kept after the first.
        EXPECT_EQ(base->asked, 1);
    }
    base->asked = 0;
    // The returned icon is dropped without being shown, so the count can come only from the call
    // itself.
    style.standardIcon(QStyle::SP_DialogOkButton, nullptr, &widget);
    EXPECT_EQ(base->asked, 1) << "other icons come from the base style at once";
    delete reference;
}
