#include "ordavo/ui/window_hints.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstring>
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
/// With it, the functions named are the ones left out rather than the ones allowed.
constexpr uint32_t allFunctions = 1u << 0;
constexpr uint32_t moveFunction = 1u << 2;
constexpr uint32_t hintsLength = sizeof(MotifHints) / sizeof(uint32_t);

} // namespace

void forbidMoving(QWidget& window) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != "xcb" || !x11)
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window.winId());
    constexpr char name[] = "_MOTIF_WM_HINTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr), &free);
    if (!atom)
        return;
    // The decorations stay as the toolkit set them from the window's flags.
    MotifHints hints;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> set(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, false, id, atom->atom, atom->atom, 0, hintsLength), nullptr),
        &free);
    if (set && set->format == 32 && xcb_get_property_value_length(set.get()) >= int(sizeof hints))
        std::memcpy(&hints, xcb_get_property_value(set.get()), sizeof hints);
    if (!(hints.flags & namesFunctions)) {
        hints.flags |= namesFunctions;
        hints.functions = allFunctions;
    }
    if (hints.functions & allFunctions)
        hints.functions |= moveFunction;
    else
        hints.functions &= ~moveFunction;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom->atom, atom->atom, 32, hintsLength, &hints);
    xcb_flush(connection);
}

#else

void forbidMoving(QWidget&) {}

#endif

} // namespace ordavo
