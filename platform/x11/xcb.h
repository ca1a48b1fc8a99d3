#pragma once
// What the X11 parts of the layer share, and nothing outside this folder sees: the
// connection Qt holds, the atoms they name, and the properties and messages they read and
// send.

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace platform::x11 {

// Qt's X connection; null off X11.
xcb_connection_t *connection();

enum Atom {
    NetWmState, SkipTaskbar, SkipPager, MaximisedVert, MaximisedHorz, FullScreen, ActiveWindow,
    NetSupported, FrameExtents, RequestFrameExtents, WmHints, ClientListStacking, RestackWindow,
    WmProtocols, WmDeleteWindow, WmTakeFocus, WindowType, NormalType, MinimiseAction, SupportingWmCheck, WmState, atomCount
};
// The atom, interned with all the others in one round trip the first time one is asked for.
xcb_atom_t atom(xcb_connection_t *c, Atom which);
xcb_window_t rootOf(xcb_connection_t *c);
// The 32-bit items of a window's property, empty when it has none of that type.
std::vector<uint32_t> property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type);
// Replaces a window's property with 32-bit items.
void replaceProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                     const std::vector<uint32_t> &items);
// Sends the window manager a client message about the window, to the root window as the
// window manager standard has them sent.
void sendToManager(xcb_connection_t *c, xcb_window_t window, Atom type, uint32_t first = 0, uint32_t second = 0,
                   uint32_t third = 0);
// Whether the window manager lists the feature as supported (_NET_SUPPORTED).
bool supported(xcb_connection_t *c, Atom feature);

// The X event a native event filter is handed, if it is one of the given type.
template <class Event>
inline const Event *xcbEvent(const QByteArray &type, void *message, uint8_t responseType)
{
    if (type != "xcb_generic_event_t")
        return nullptr;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    return (event->response_type & 0x7f) == responseType ? static_cast<const Event *>(message) : nullptr;
}

} // namespace platform::x11
