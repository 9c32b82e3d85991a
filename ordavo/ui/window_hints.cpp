#include "ordavo/ui/window_hints.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <memory>
#endif

namespace ordavo {

#if QT_CONFIG(xcb)
namespace {

/// The hints of the Motif toolkit, which the window managers of X11 read for the buttons and actions they offer.
struct MotifHints {
    uint32_t flags = 0;
    uint32_t functions = 0;
    uint32_t decorations = 0;
    int32_t inputMode = 0;
    uint32_t status = 0;
};

constexpr uint32_t namesFunctions = 1u << 0;
constexpr uint32_t namesDecorations = 1u << 1;

constexpr uint32_t resizeFunction = 1u << 1;
constexpr uint32_t moveFunction = 1u << 2;
constexpr uint32_t borderDecoration = 1u << 1;
constexpr uint32_t resizeHandleDecoration = 1u << 2;
constexpr uint32_t titleDecoration = 1u << 3;
constexpr uint32_t menuDecoration = 1u << 4;

/// A title-bar button: the window flag that asks for it, its function and its decoration (close has none of its own).
struct TitleButton {
    Qt::WindowType flag;
    uint32_t function;
    uint32_t decoration;
};
constexpr TitleButton titleButtons[] = {
    {Qt::WindowMinimizeButtonHint, 1u << 3, 1u << 5},
    {Qt::WindowMaximizeButtonHint, 1u << 4, 1u << 6},
    {Qt::WindowCloseButtonHint, 1u << 5, 0},
};

constexpr uint32_t hintsLength = sizeof(MotifHints) / sizeof(uint32_t);

MotifHints titleBarHints(Qt::WindowFlags flags, bool movable, bool resizable) {
    // Without decorations named, a manager that reads them draws every button, whatever the functions say.
    MotifHints hints{.flags = namesFunctions | namesDecorations, .decorations = borderDecoration | titleDecoration};
    if (resizable) {
        hints.functions |= resizeFunction;
        hints.decorations |= resizeHandleDecoration;
    }
    if (movable)
        hints.functions |= moveFunction;
    if (flags & Qt::WindowSystemMenuHint)
        hints.decorations |= menuDecoration;
    for (const TitleButton& button : titleButtons) {
        if (flags & button.flag) {
            hints.functions |= button.function;
            hints.decorations |= button.decoration;
        }
    }
    return hints;
}

} // namespace

void describeTitleBar(QWidget& window, bool movable) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != "xcb" || !x11)
        return;
    xcb_connection_t* connection = x11->connection();
    constexpr char name[] = "_MOTIF_WM_HINTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr), &free);
    if (!atom)
        return;
    const MotifHints hints = titleBarHints(window.windowFlags(), movable, window.minimumSize() != window.maximumSize());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom->atom, atom->atom, 32,
                        hintsLength, &hints);
    xcb_flush(connection);
}

#else

void describeTitleBar(QWidget&, bool) {}

#endif

} // namespace ordavo
