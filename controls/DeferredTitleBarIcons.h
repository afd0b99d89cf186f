#pragma once
// The application's style with the title bar button icons (restore, minimise, maximise, close) made the
// first time they are shown. Every sub-window puts them into its own menu when it is made; the first of them
// reads an image file, and the first image file read makes the library look through its image format
// plug-ins (several milliseconds), which then happens when the menu opens, not at the first chart window.
// Everything else, icons asked for with a style option included, is the base style's at once.
#include <QProxyStyle>

namespace lumo {

class DeferredTitleBarIcons : public QProxyStyle {
    Q_OBJECT
public:
    // Takes ownership of base, as QProxyStyle does.
    explicit DeferredTitleBarIcons(QStyle *base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override;
};

} // namespace lumo
