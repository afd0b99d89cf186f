/*
 * Sets and tests the window flags for a caption with only a close button; both functions use the
 * same two masks.
 */
#include "controls/WindowButtons.h"

namespace lumo {

namespace {

constexpr Qt::WindowFlags captionFlags =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags unwantedFlags = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                          Qt::WindowContextHelpButtonHint | Qt::WindowFullscreenButtonHint;

} // namespace

// Qt hides a visible window when its flags change, so call this before showing it.
void keepCloseButtonOnly(QWidget *window)
{
    // With CustomizeWindowHint the window manager shows exactly the buttons the flags name.
    window->setWindowFlags((window->windowFlags() | captionFlags) & ~unwantedFlags);
}

bool hasCloseButtonOnly(const QWidget *window)
{
    const Qt::WindowFlags f = window->windowFlags();
    // Comparing with the whole mask requires all the caption flags, not just one of them.
    return (f & captionFlags) == captionFlags && !(f & unwantedFlags);
}

} // namespace lumo
