#include "platform/x11.h"

#include "platform/application.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace platform::x11 {
namespace {

xcb_connection_t *connection()
{
    if (const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->connection();
    return nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const auto cookie = xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

xcb_connection_t *watchedConnection = nullptr;

void exitIfConnectionLost()
{
    if (watchedConnection && xcb_connection_has_error(watchedConnection)) {
        std::fflush(nullptr);
        _exit(0);
    }
}

} // namespace

void checkDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        throw StartupError("no X display: DISPLAY is not set");
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(c);
    xcb_disconnect(c);
    if (failed)
        throw StartupError("cannot open X display \"" + display.toStdString() + '"');
}

void exitQuietlyOnConnectionLoss()
{
    // Qt ends the process with exit(1) when the X server goes away; the handler runs
    // inside that exit and turns it into the 0 of a session that ended.
    watchedConnection = connection();
    if (watchedConnection)
        std::atexit(exitIfConnectionLost);
}

void skipTaskbar(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    // Qt merges its own states into what is there when it maps the window.
    const xcb_atom_t states[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom(c, "_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(c);
}

} // namespace platform::x11
