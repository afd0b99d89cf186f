/*
 * Takes the pointer position and buttons from Qt, then, where X11 support is built in, replaces
 * the buttons with the X server's answer. Each step of the server query may come back empty, and
 * Qt's buttons then stand.
 */
#include "platform/SystemPointer.h"

#include <QCursor>
#include <QGuiApplication>

#include <optional>

#if defined(LUMO_HAVE_XCB) && !QT_CONFIG(xcb)
#undef LUMO_HAVE_XCB // Qt built without X11
#endif
#ifdef LUMO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace lumo {

namespace {

#ifdef LUMO_HAVE_XCB
std::optional<Qt::MouseButtons> x11Buttons()
{
    // Null without an application object, or when Qt runs on a platform other than X11, such as
    // Wayland.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    // The reply is allocated with malloc, so free must release it; waiting for it costs a round
    // trip to the server.
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr),
        &std::free);
    if (!reply)
        return std::nullopt;
    Qt::MouseButtons buttons;
    buttons.setFlag(Qt::LeftButton, reply->mask & XCB_BUTTON_MASK_1);
    buttons.setFlag(Qt::MiddleButton, reply->mask & XCB_BUTTON_MASK_2);
    buttons.setFlag(Qt::RightButton, reply->mask & XCB_BUTTON_MASK_3);
    return buttons;
}
#endif

} // namespace

PointerState systemPointer()
{
    PointerState state{QCursor::pos(), QGuiApplication::mouseButtons()};
#ifdef LUMO_HAVE_XCB
    if (const std::optional<Qt::MouseButtons> buttons = x11Buttons())
        state.buttons = *buttons;
#endif
    return state;
}

} // namespace lumo
