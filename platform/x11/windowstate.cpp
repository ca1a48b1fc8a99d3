#include "platform/x11/windowstate.h"

#include "platform/x11/xcb.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace platform::x11 {

void keepOffTaskbar(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const auto id = xcb_window_t(window->winId());
    // Qt merges its own states into what is there when it maps the window.
    replaceProperty(c, id, atom(c, NetWmState), XCB_ATOM_ATOM, {atom(c, SkipTaskbar), atom(c, SkipPager)});
    // Qt calls a dialog a dialog and makes it transient for its client leader, a window that
    // is never mapped; mutter then takes the skip-taskbar state off it. Qt writes the type
    // only as it creates the window or its flags change, never as it maps it.
    replaceProperty(c, id, atom(c, WindowType), XCB_ATOM_ATOM, {atom(c, NormalType)});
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
    replaceProperty(c, id, atom(c, WmHints), atom(c, WmHints), hints);
    xcb_flush(c);
}

bool managerFollowsStandard()
{
    xcb_connection_t *c = connection();
    return c && !property(c, rootOf(c), atom(c, SupportingWmCheck), XCB_ATOM_WINDOW).empty();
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
    replaceProperty(c, id, atom(c, WmHints), atom(c, WmHints), hints);
    std::vector<uint32_t> protocols = property(c, id, atom(c, WmProtocols), XCB_ATOM_ATOM);
    const auto takeFocus = std::find(protocols.begin(), protocols.end(), atom(c, WmTakeFocus));
    if (!accept && takeFocus != protocols.end())
        protocols.erase(takeFocus);
    else if (accept && takeFocus == protocols.end())
        protocols.push_back(atom(c, WmTakeFocus));
    replaceProperty(c, id, atom(c, WmProtocols), XCB_ATOM_ATOM, protocols);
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
