/*
 * Wraps the raw xcb calls made on the connection Qt holds: interning atoms, reading and replacing
 * 32-bit properties, and messaging the window manager. An Atom value indexes the name table, and
 * atom() turns it into the server's atom from a static cache that sendToManager() and supported()
 * also go through. Only connection() copes with running off X11; the other functions use the
 * pointer unchecked, so callers test it for null first.
 */
#include "platform/x11/xcb.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace platform::x11 {
namespace {

// Indexed by Atom, so the names keep the enum's order: WmHints is 10 and entry 10 is "WM_HINTS". A
// name inserted in only one of the two shifts every later lookup.
constexpr std::array<const char *, atomCount> atomNames = {
    "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN",
    "_NET_ACTIVE_WINDOW", "_NET_SUPPORTED", "_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS", "WM_HINTS",
    "_NET_CLIENT_LIST_STACKING", "_NET_RESTACK_WINDOW", "WM_PROTOCOLS", "WM_DELETE_WINDOW",
    "WM_TAKE_FOCUS", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_ACTION_MINIMIZE",
    "_NET_SUPPORTING_WM_CHECK", "WM_STATE",
};

} // namespace

xcb_connection_t *connection()
{
    if (const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->connection();
    return nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, Atom which)
{
    static std::array<xcb_atom_t, atomCount> atoms = {};
    static xcb_connection_t *internedFor = nullptr;
    if (internedFor != c) {
        std::array<xcb_intern_atom_cookie_t, atomCount> cookies;
        // Every request is sent before the first reply is awaited; waiting inside this loop would
        // cost a round trip per atom.
        for (int i = 0; i < atomCount; ++i)
            cookies[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(atomNames[i])), atomNames[i]);
        for (int i = 0; i < atomCount; ++i) {
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
            // A failed request is cached as XCB_ATOM_NONE and not retried while the connection
            // stays the same.
            atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
        }
        internedFor = c;
    }
    return atoms[which];
}

xcb_window_t rootOf(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

std::vector<uint32_t> property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    std::vector<uint32_t> items;
    // The length counts 32-bit units, so at most 1024 items are read.
    const auto cookie = xcb_get_property(c, 0, window, name, type, 0, 1024);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
        // A missing property replies with format 0, one of another type with its real type and no
        // data.
        if (reply->format == 32 && reply->type == type) {
            const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            items.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    return items;
}

void replaceProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                     const std::vector<uint32_t> &items)
{
    // Only queued; the caller flushes after its last change.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, name, type, 32, uint32_t(items.size()), items.data());
}

void sendToManager(xcb_connection_t *c, xcb_window_t window, Atom type, uint32_t first, uint32_t second, uint32_t third)
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(c, type);
    message.data.data32[0] = first;
    message.data.data32[1] = second;
    message.data.data32[2] = third;
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

bool supported(xcb_connection_t *c, Atom feature)
{
    // Read afresh on each call, so a newly started manager's list counts.
    const std::vector<uint32_t> atoms = property(c, rootOf(c), atom(c, NetSupported), XCB_ATOM_ATOM);
    return std::find(atoms.begin(), atoms.end(), atom(c, feature)) != atoms.end();
}

} // namespace platform::x11
