#include "platform/x11.h"

#include "platform/language.h"
#include "platform/startup.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

namespace platform::x11 {
namespace {

// How long a window waits to be mapped for the window manager to say what frame it gets.
// Managers answer within milliseconds; one that lists the request and never answers
// (fluxbox) costs this once, and is not asked again: its windows are placed by gravity, as
// is a window whose answer comes too late.
constexpr int frameAnswerGuard = 250;

xcb_connection_t *connection()
{
    if (const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->connection();
    return nullptr;
}

enum Atom {
    NetWmState, SkipTaskbar, SkipPager, MaximisedVert, MaximisedHorz, FullScreen, ActiveWindow,
    NetSupported, FrameExtents, RequestFrameExtents, WmHints, ClientListStacking, RestackWindow,
    WmProtocols, WmDeleteWindow, WmTakeFocus, WindowType, NormalType, MinimiseAction, SupportingWmCheck, WmState, atomCount
};

constexpr std::array<const char *, atomCount> atomNames = {
    "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN",
    "_NET_ACTIVE_WINDOW", "_NET_SUPPORTED", "_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS", "WM_HINTS",
    "_NET_CLIENT_LIST_STACKING", "_NET_RESTACK_WINDOW", "WM_PROTOCOLS", "WM_DELETE_WINDOW",
    "WM_TAKE_FOCUS", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_ACTION_MINIMIZE",
    "_NET_SUPPORTING_WM_CHECK", "WM_STATE",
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

xcb_window_t rootOf(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The 32-bit items of a window's property, empty when it has none of that type.
std::vector<uint32_t> property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    std::vector<uint32_t> items;
    const auto cookie = xcb_get_property(c, 0, window, name, type, 0, 1024);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == type) {
            const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            items.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    return items;
}

// Sends the window manager a client message about the window, to the root window as the
// window manager standard has them sent.
void sendToManager(xcb_connection_t *c, xcb_window_t window, Atom type, uint32_t first = 0, uint32_t second = 0,
                   uint32_t third = 0)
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
    const std::vector<uint32_t> atoms = property(c, rootOf(c), atom(c, NetSupported), XCB_ATOM_ATOM);
    return std::find(atoms.begin(), atoms.end(), atom(c, feature)) != atoms.end();
}

// The X event a native event filter is handed, if it is one of the given type.
template <class Event>
const Event *xcbEvent(const QByteArray &type, void *message, uint8_t responseType)
{
    if (type != "xcb_generic_event_t")
        return nullptr;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    return (event->response_type & 0x7f) == responseType ? static_cast<const Event *>(message) : nullptr;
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
std::function<void()> tidyBeforeFailing;

[[noreturn]] void failStartup(const QByteArray &why)
{
    if (tidyBeforeFailing)
        tidyBeforeFailing();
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
            failStartup(language::translate("Startup", "cannot open X display \"%1\"")
                            .arg(QString::fromLocal8Bit(qgetenv("DISPLAY")))
                            .toLocal8Bit());
        failStartup(message.section(u'\n', 0, 0).toLocal8Bit());
    }
    // What Qt adds about the plugin that could not start says nothing more.
    if (!connectionFailed)
        qtHandler(type, context, message);
}

class FrameExtentsWatcher : public QObject, public QAbstractNativeEventFilter {
public:
    FrameExtentsWatcher(xcb_connection_t *c, xcb_window_t window, std::function<void()> changed)
        : m_atom(atom(c, FrameExtents))
        , m_window(window)
        , m_changed(std::move(changed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameExtentsWatcher() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const auto *notify = xcbEvent<xcb_property_notify_event_t>(type, message, XCB_PROPERTY_NOTIFY);
        if (notify && notify->window == m_window && notify->atom == m_atom && notify->state == XCB_PROPERTY_NEW_VALUE)
            m_changed();
        return false;
    }

private:
    xcb_atom_t m_atom;
    xcb_window_t m_window;
    std::function<void()> m_changed;
};

// Whether the manager has answered a frame request, and whether it is still asked: one that
// answered once and was late once is a busy one, asked again the next time.
bool managerHasAnswered = false;
bool managerAnswersFrameRequests = true;

} // namespace

void requireDisplay()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        throw StartupError(language::translate(
            "Startup", "needs an X11 display (XWayland), and this Wayland session has none: DISPLAY is not set")
                               .toLocal8Bit()
                               .toStdString());
    throw StartupError(language::translate("Startup", "no X display: DISPLAY is not set").toLocal8Bit().toStdString());
}

std::optional<int> desktopDpi()
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(c.get()))
        return {};
    const auto cookie = xcb_get_property(c.get(), 0, rootOf(c.get()), XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c.get(), cookie, nullptr), &std::free);
    if (!reply || reply->format != 8)
        return {};
    const QByteArray resources(static_cast<const char *>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    // One "name:<tab>value" a line, as xrdb writes them.
    for (const QByteArray &line : resources.split('\n')) {
        if (!line.startsWith("Xft.dpi:\t"))
            continue;
        bool whole = false;
        const int dpi = line.mid(int(sizeof("Xft.dpi:\t")) - 1).toInt(&whole);
        if (whole && dpi > 0)
            return dpi;
    }
    return {};
}

StartupGuard::StartupGuard(std::function<void()> tidy)
{
    connectionFailed = false;
    tidyBeforeFailing = std::move(tidy);
    qtHandler = qInstallMessageHandler(startupMessage);
}

StartupGuard::~StartupGuard()
{
    qInstallMessageHandler(qtHandler);
    tidyBeforeFailing = nullptr;
}

void exitQuietlyOnConnectionLoss()
{
    // Qt ends the process with exit(1) when the X server goes away; the handler runs
    // inside that exit and turns it into the 0 of a session that ended.
    watchedConnection = connection();
    if (!watchedConnection)
        return;
    std::atexit(exitIfConnectionLost);
    // The connection goes with Qt's application object, before the program's normal end
    // runs the handler: that end must not look at it.
    qAddPostRoutine([] { watchedConnection = nullptr; });
}

void keepOffTaskbar(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const auto id = xcb_window_t(window->winId());
    // Qt merges its own states into what is there when it maps the window.
    const xcb_atom_t states[] = {atom(c, SkipTaskbar), atom(c, SkipPager)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, NetWmState), XCB_ATOM_ATOM, 32, 2, states);
    // Qt calls a dialog a dialog and makes it transient for its client leader, a window that
    // is never mapped; mutter then takes the skip-taskbar state off it. Qt writes the type
    // only as it creates the window or its flags change, never as it maps it.
    const xcb_atom_t normal = atom(c, NormalType);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, WindowType), XCB_ATOM_ATOM, 32, 1, &normal);
    xcb_flush(c);
}

void activate(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c) {
        window->requestActivate();
        return;
    }
    // Source 2: the request comes from a pager, that is from the user.
    sendToManager(c, xcb_window_t(window->winId()), ActiveWindow, 2, XCB_CURRENT_TIME);
}

namespace {

class DestroyedWindows : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const auto *notify = xcbEvent<xcb_destroy_notify_event_t>(type, message, XCB_DESTROY_NOTIFY);
        if (!notify)
            return false;
        const xcb_window_t destroyed = notify->window;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // Qt destroys the X window of a shown widget itself only where it makes it a new
            // one, as it does for a hint as it shows it (for the stay-on-top flag it adds to
            // a tooltip), so the window the widget has now is the one that counts: the
            // widget's internalWinId() still names the first.
            const QWindow *window = widget->windowHandle();
            if (widget->isVisible() && window && window->handle() && window->winId() == destroyed)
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

bool becameIconic(QWidget *window, const QByteArray &type, void *message)
{
    xcb_connection_t *c = connection();
    const auto *notify = c ? xcbEvent<xcb_property_notify_event_t>(type, message, XCB_PROPERTY_NOTIFY) : nullptr;
    if (!notify || notify->window != window->internalWinId() || notify->atom != atom(c, WmState))
        return false;
    constexpr uint32_t iconicState = 3;
    const std::vector<uint32_t> state = property(c, notify->window, atom(c, WmState), atom(c, WmState));
    return !state.empty() && state[0] == iconicState;
}

void leaveWindowGroup(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    // Qt puts every window in its group and later changes WM_HINTS by reading them back.
    const auto id = xcb_window_t(window->winId());
    std::vector<uint32_t> hints = property(c, id, atom(c, WmHints), atom(c, WmHints));
    constexpr uint32_t windowGroupHint = 1u << 6;
    if (hints.empty() || !(hints[0] & windowGroupHint))
        return;
    hints[0] &= ~windowGroupHint;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, WmHints), atom(c, WmHints), 32,
                        uint32_t(hints.size()), hints.data());
    xcb_flush(c);
}

std::optional<QMargins> frameExtents(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return {};
    const std::vector<uint32_t> extents =
        property(c, xcb_window_t(window->winId()), atom(c, FrameExtents), XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return {};
    // left, right, top, bottom
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

bool managerStatesFrames()
{
    xcb_connection_t *c = connection();
    return c && supported(c, FrameExtents);
}

bool managerFollowsStandard()
{
    xcb_connection_t *c = connection();
    return c && !property(c, rootOf(c), atom(c, SupportingWmCheck), XCB_ATOM_WINDOW).empty();
}

void placeFrameBy(QWidget *window, Gravity gravity)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    // A manager reads the hints once the map reaches it; until the grab ends it can do
    // nothing with them. Qt's own map is done by then, and nothing before the event loop
    // waits for another client.
    xcb_grab_server(c);
    xcb_flush(c);
    const auto id = xcb_window_t(window->winId());
    QTimer::singleShot(0, qApp, [c, id, gravity] {
        if (xcb_connection_has_error(c))
            return;
        // WM_SIZE_HINTS: flags, 4 obsolete fields, the sizes, ..., win_gravity last (item 17).
        constexpr uint32_t winGravityFlag = 1u << 9;
        constexpr size_t gravityItem = 17;
        std::vector<uint32_t> hints = property(c, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
        if (hints.size() > gravityItem) {
            hints[0] |= winGravityFlag;
            hints[gravityItem] = uint32_t(gravity);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                                32, uint32_t(hints.size()), hints.data());
        }
        xcb_ungrab_server(c);
        xcb_flush(c);
    });
}

bool managerMinimises()
{
    xcb_connection_t *c = connection();
    return !c || supported(c, MinimiseAction);
}

bool placedByManager(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    const std::vector<uint32_t> states = property(c, xcb_window_t(window->winId()), atom(c, NetWmState), XCB_ATOM_ATOM);
    return std::any_of(states.begin(), states.end(), [c](uint32_t state) {
        return state == atom(c, MaximisedVert) || state == atom(c, MaximisedHorz) || state == atom(c, FullScreen);
    });
}

std::optional<QMargins> awaitFrameExtents(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return {};
    if (const std::optional<QMargins> known = frameExtents(window))
        return known;
    if (!managerAnswersFrameRequests || !supported(c, RequestFrameExtents))
        return {};
    QEventLoop loop;
    bool answered = false;
    const auto watcher = watchFrameExtents(window, [&] {
        answered = true;
        loop.quit();
    });
    sendToManager(c, xcb_window_t(window->winId()), RequestFrameExtents);
    QTimer::singleShot(frameAnswerGuard, &loop, &QEventLoop::quit);
    // Keys and clicks wait for the window that is about to appear.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    managerHasAnswered = managerHasAnswered || answered;
    managerAnswersFrameRequests = managerHasAnswered;
    return frameExtents(window);
}

std::unique_ptr<QObject> watchFrameExtents(QWidget *window, std::function<void()> changed)
{
    xcb_connection_t *c = connection();
    if (!c)
        return std::make_unique<QObject>();
    return std::make_unique<FrameExtentsWatcher>(c, xcb_window_t(window->winId()), std::move(changed));
}


namespace {

bool isProgramWindow(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(), [id](const QWindow *window) {
        return window->handle() && xcb_window_t(window->winId()) == id;
    });
}

// Where a managed window and its frame are on the root window; empty unless it is viewable.
QRect outerRect(xcb_connection_t *c, xcb_window_t window)
{
    const auto attributesCookie = xcb_get_window_attributes(c, window);
    const auto geometryCookie = xcb_get_geometry(c, window);
    const auto placeCookie = xcb_translate_coordinates(c, window, rootOf(c), 0, 0);
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(c, attributesCookie, nullptr), &std::free);
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, geometryCookie, nullptr), &std::free);
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place(
        xcb_translate_coordinates_reply(c, placeCookie, nullptr), &std::free);
    if (!attributes || !geometry || !place || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return {};
    const std::vector<uint32_t> frame = property(c, window, atom(c, FrameExtents), XCB_ATOM_CARDINAL);
    const QRect client(place->dst_x, place->dst_y, geometry->width, geometry->height);
    if (frame.size() != 4)
        return client;
    return client.marginsAdded(QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3])));
}

// The window manager's stacking order, bottom to top, changes with every raise and lower;
// each time, the window goes back on top of any window that has come over it.
class OnTop : public QObject, public QAbstractNativeEventFilter {
public:
    OnTop(xcb_connection_t *c, QWidget *window)
        : m_c(c)
        , m_window(xcb_window_t(window->winId()))
        , m_root(rootOf(c))
    {
        m_check.setSingleShot(true);
        connect(&m_check, &QTimer::timeout, this, &OnTop::check);
        // Qt listens to the root's properties already; the mask is the client's own, so it is
        // only ever added to.
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> root(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, m_root), nullptr), &std::free);
        if (root && !(root->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
            const uint32_t mask = root->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &mask);
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
        check();
    }
    ~OnTop() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const auto *notify = xcbEvent<xcb_property_notify_event_t>(type, message, XCB_PROPERTY_NOTIFY);
        if (notify && notify->window == m_root && notify->atom == atom(m_c, ClientListStacking) && !m_check.isActive())
            m_check.start(m_sinceRaise.isValid() ? int(std::max<qint64>(0, raisePause - m_sinceRaise.elapsed())) : 0);
        return false;
    }

private:
    static constexpr qint64 raisePause = 200;

    void check()
    {
        const std::vector<uint32_t> order = x11::property(m_c, m_root, atom(m_c, ClientListStacking), XCB_ATOM_WINDOW);
        const auto self = std::find(order.begin(), order.end(), m_window);
        if (self == order.end())
            return;
        const QRect mine = outerRect(m_c, m_window);
        if (mine.isEmpty())
            return;
        const bool covered = std::any_of(self + 1, order.end(), [this, mine](uint32_t above) {
            return !isProgramWindow(above) && outerRect(m_c, above).intersects(mine);
        });
        if (!covered)
            return;
        m_sinceRaise.start();
        if (supported(m_c, RestackWindow)) {
            // Source 2: as a pager asks, for the user.
            sendToManager(m_c, m_window, RestackWindow, 2, XCB_NONE, XCB_STACK_MODE_ABOVE);
        } else {
            const uint32_t above = XCB_STACK_MODE_ABOVE;
            xcb_configure_window(m_c, m_window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
            xcb_flush(m_c);
        }
    }

    xcb_connection_t *m_c;
    xcb_window_t m_window;
    xcb_window_t m_root;
    QTimer m_check;
    QElapsedTimer m_sinceRaise;
};

// Calls back for the windows it watches when the X server reports something of them: the
// window manager's close request, their return to the root window. A close request goes
// no further.
class WindowEvents : public QAbstractNativeEventFilter {
public:
    enum Kind { CloseRequest, Unmanaged };

    void add(Kind kind, QWidget *window, std::function<void()> callback)
    {
        if (m_watched.empty())
            qApp->installNativeEventFilter(this);
        m_watched.push_back({kind, window, std::move(callback)});
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        xcb_connection_t *c = connection();
        if (!c)
            return false;
        if (const auto *client = xcbEvent<xcb_client_message_event_t>(type, message, XCB_CLIENT_MESSAGE);
            client && client->format == 32 && client->type == atom(c, WmProtocols)
            && client->data.data32[0] == atom(c, WmDeleteWindow))
            return notify(CloseRequest, client->window);
        if (const auto *reparent = xcbEvent<xcb_reparent_notify_event_t>(type, message, XCB_REPARENT_NOTIFY);
            reparent && reparent->parent == rootOf(c))
            notify(Unmanaged, reparent->window);
        return false;
    }

private:
    struct Watch {
        Kind kind;
        QPointer<QWidget> window;
        std::function<void()> callback;
    };

    bool notify(Kind kind, xcb_window_t id)
    {
        for (const Watch &watch : m_watched) {
            if (watch.kind == kind && watch.window && watch.window->internalWinId() == id) {
                watch.callback();
                return true;
            }
        }
        return false;
    }

    std::vector<Watch> m_watched;
};

WindowEvents &windowEvents()
{
    static WindowEvents events;
    return events;
}

} // namespace

bool keyboardElsewhere()
{
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    if (supported(c, ActiveWindow)) {
        const std::vector<uint32_t> active = property(c, rootOf(c), atom(c, ActiveWindow), XCB_ATOM_WINDOW);
        return !active.empty() && active[0] != XCB_NONE && !isProgramWindow(active[0]);
    }
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    return focus && focus->focus != XCB_NONE && focus->focus != XCB_INPUT_FOCUS_POINTER_ROOT
        && focus->focus != rootOf(c) && !isProgramWindow(focus->focus);
}

std::optional<qint64> userIdleMSecs()
{
    xcb_connection_t *c = connection();
    // A request of an extension the server lacks (XWayland has no MIT-SCREEN-SAVER) would
    // close the connection.
    if (!c || !xcb_get_extension_data(c, &xcb_screensaver_id)->present)
        return {};
    const std::unique_ptr<xcb_screensaver_query_info_reply_t, decltype(&std::free)> info(
        xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, rootOf(c)), nullptr), &std::free);
    if (!info)
        return {};
    return qint64(info->ms_since_user_input);
}

QSet<quint32> keysDown()
{
    QSet<quint32> down;
    xcb_connection_t *c = connection();
    if (!c)
        return down;
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr), &std::free);
    if (!keymap)
        return down;
    for (quint32 code = 0; code < 256; ++code)
        if (keymap->keys[code / 8] & (1u << (code % 8)))
            down.insert(code);
    return down;
}

void acceptFocus(QWidget *window, bool accept)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const auto id = xcb_window_t(window->winId());
    // Both ways a manager gives a window the keyboard: setting it there, or asking the window
    // to take it.
    std::vector<uint32_t> hints = property(c, id, atom(c, WmHints), atom(c, WmHints));
    constexpr uint32_t inputHint = 1u << 0;
    if (hints.size() < 2)
        hints.resize(2);
    hints[0] |= inputHint;
    hints[1] = accept ? 1 : 0;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, WmHints), atom(c, WmHints), 32,
                        uint32_t(hints.size()), hints.data());
    std::vector<uint32_t> protocols = property(c, id, atom(c, WmProtocols), XCB_ATOM_ATOM);
    const auto takeFocus = std::find(protocols.begin(), protocols.end(), atom(c, WmTakeFocus));
    if (!accept && takeFocus != protocols.end())
        protocols.erase(takeFocus);
    else if (accept && takeFocus == protocols.end())
        protocols.push_back(atom(c, WmTakeFocus));
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, WmProtocols), XCB_ATOM_ATOM, 32,
                        uint32_t(protocols.size()), protocols.data());
    xcb_flush(c);
}

std::unique_ptr<QObject> keepOnTop(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return std::make_unique<QObject>();
    return std::make_unique<OnTop>(c, window);
}

void onCloseRequest(QWidget *window, std::function<void()> requested)
{
    if (connection())
        windowEvents().add(WindowEvents::CloseRequest, window, std::move(requested));
}

void keepOffScreenWhenUnmanaged(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    // Straight to the server, where Qt would neither move a window it holds to be where it
    // put it, nor unmap one it holds to be shown. The manager may still be ending, and would
    // be handed the move; the unmap is the server's own at once.
    windowEvents().add(WindowEvents::Unmanaged, window, [c, id = xcb_window_t(window->winId())] {
        const int32_t place[] = {offScreen.x(), offScreen.y()};
        xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        xcb_unmap_window(c, id);
        xcb_flush(c);
    });
}

} // namespace platform::x11
