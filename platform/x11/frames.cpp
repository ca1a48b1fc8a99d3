#include "platform/x11/frames.h"

#include "platform/x11/xcb.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace platform::x11 {
namespace {

// How long a window waits to be mapped for the window manager to say what frame it gets.
// Managers answer within milliseconds; one that lists the request and never answers
// (fluxbox) costs this once, and is not asked again: its windows are placed by gravity, as
// is a window whose answer comes too late.
constexpr int frameAnswerGuard = 250;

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
// answered once and was late once is a busy one, asked again the next time. Both hold for
// the whole process, whatever window asked: a latch, which one manager's silence sets for
// every window after it, and which no new application object resets.
bool managerHasAnswered = false;
bool managerAnswersFrameRequests = true;

} // namespace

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
            replaceProperty(c, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, hints);
        }
        xcb_ungrab_server(c);
        xcb_flush(c);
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

} // namespace platform::x11
