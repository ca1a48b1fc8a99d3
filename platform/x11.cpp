#include "platform/x11.h"

#include "platform/application.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace platform::x11 {
namespace {

xcb_connection_t *connection()
{
    if (const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->connection();
    return nullptr;
}

enum Atom { NetWmState, SkipTaskbar, SkipPager, ActiveWindow, atomCount };

constexpr std::array<const char *, atomCount> atomNames = {
    "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_ACTIVE_WINDOW",
};

// The atoms, interned once in a single round trip.
xcb_atom_t atom(xcb_connection_t *c, Atom which)
{
    static std::array<xcb_atom_t, atomCount> atoms = {};
    static xcb_connection_t *internedFor = nullptr;
    if (internedFor != c) {
        std::array<xcb_intern_atom_cookie_t, atomCount> cookies;
        for (int i = 0; i < atomCount; ++i)
            cookies[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(atomNames[i])), atomNames[i]);
        for (int i = 0; i < atomCount; ++i) {
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
            atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
        }
        internedFor = c;
    }
    return atoms[which];
}

xcb_connection_t *watchedConnection = nullptr;

void exitIfConnectionLost()
{
    if (watchedConnection && xcb_connection_has_error(watchedConnection)) {
        std::fflush(nullptr);
        _exit(0);
    }
}

// Qt's start: a failure to connect is told by a warning, and then ends in a fatal message
// about the platform plugin.
QtMessageHandler qtHandler = nullptr;
bool connectionFailed = false;

[[noreturn]] void failStartup(const QByteArray &why)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.constData());
    std::fflush(stderr);
    _exit(1);
}

void startupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!connectionFailed && qstrcmp(context.category, "qt.qpa.xcb") == 0
        && message.startsWith(QLatin1StringView("could not connect to display"))) {
        connectionFailed = true;
        return;
    }
    if (type == QtFatalMsg) {
        if (connectionFailed)
            failStartup("cannot open X display \"" + qgetenv("DISPLAY") + '"');
        failStartup(message.section(u'\n', 0, 0).toLocal8Bit());
    }
    // What Qt adds about the plugin that could not start says nothing more.
    if (!connectionFailed)
        qtHandler(type, context, message);
}

} // namespace

void requireDisplay()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        throw StartupError("needs an X11 display (XWayland), and this Wayland session has none: DISPLAY is not set");
    throw StartupError("no X display: DISPLAY is not set");
}

StartupGuard::StartupGuard()
{
    connectionFailed = false;
    qtHandler = qInstallMessageHandler(startupMessage);
}

StartupGuard::~StartupGuard()
{
    qInstallMessageHandler(qtHandler);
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
    const xcb_atom_t states[] = {atom(c, SkipTaskbar), atom(c, SkipPager)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom(c, NetWmState),
                        XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(c);
}

void activate(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c) {
        window->requestActivate();
        return;
    }
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom(c, ActiveWindow);
    message.data.data32[0] = 2; // the request comes from a pager, that is from the user
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

namespace {

class DestroyedWindows : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const xcb_window_t destroyed = reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // Qt destroys its own windows only once they are hidden.
            if (widget->internalWinId() == destroyed && widget->isVisible())
                QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void closeWindowsDestroyedFromOutside()
{
    static DestroyedWindows filter;
    if (connection())
        qApp->installNativeEventFilter(&filter);
}

} // namespace platform::x11
