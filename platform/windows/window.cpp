#include "platform/windows/window.h"

#include "platform/x11/frames.h"
#include "platform/x11/windowstate.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// The frame as Qt reckons it from the window tree, once the window manager has framed the
// window.
QMargins frameOf(const QWindow *window)
{
    const QMargins frame = window->frameMargins();
    const bool plausible = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return plausible ? frame : QMargins();
}

// The frame the window manager will put around a top-level window that is not shown yet:
// as the manager says when asked (prepareCentring's wait), else as it framed another of the
// program's windows (a shown one, where there is one); none off X11.
QMargins expectedFrame(QWidget *window)
{
    if (const std::optional<QMargins> stated = x11::awaitFrameExtents(window))
        return *stated;
    QMargins frame;
    for (const QWindow *other : QGuiApplication::topLevelWindows()) {
        const QMargins margins = frameOf(other);
        if (margins.isNull() || other == window->windowHandle())
            continue;
        if (other->isVisible())
            return margins;
        frame = margins;
    }
    return frame;
}

// Where a frame of the given size goes: in the middle of the primary screen, and within the
// work area (the screen less the desktop's panels): a frame that would reach under a panel
// moves clear of it, and one larger than the work area keeps its top-left corner, and with
// it the title bar, on the work area, and as much of the rest as fits.
QRect frameOnScreen(QSize outer)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const QRect work = screen->availableGeometry();
    const int left = whole.x() + whole.width() / 2 - outer.width() / 2;
    const int top = whole.y() + whole.height() / 2 - outer.height() / 2;
    return QRect(QPoint(std::max(work.left(), std::min(left, work.right() + 1 - outer.width())),
                        std::max(work.top(), std::min(top, work.bottom() + 1 - outer.height()))),
                 outer);
}

// Placed by the client area (which is what the window manager keeps where it is put), so
// that the frame around it ends up where frameOnScreen says.
void placeWithFrame(QWidget *window, QMargins frame)
{
    const QRect outer = frameOnScreen(window->size().grownBy(frame));
    window->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
}

// For a frame whose size only the window manager knows: the window is put where its centre,
// or the edge by which the frame keeps to the work area, is to be, and the manager puts the
// frame's same point there. The frame expected decides which edge that is.
void placeByGravity(QWidget *window, QMargins expected)
{
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    const QSize size = window->size();
    const QRect outer = frameOnScreen(size.grownBy(expected));
    // 0: the frame's start edge, 1: its middle, 2: its end edge; and where the window goes.
    const auto along = [](int frameStart, int frameLength, int screenStart, int screenLength, int length) {
        const int middle = screenStart + screenLength / 2;
        if (frameStart == middle - frameLength / 2)
            return std::pair(1, middle - length / 2);
        if (frameStart < middle - frameLength / 2)
            return std::pair(0, frameStart);
        return std::pair(2, frameStart + frameLength - length);
    };
    const auto [across, x] = along(outer.x(), outer.width(), whole.x(), whole.width(), size.width());
    const auto [down, y] = along(outer.y(), outer.height(), whole.y(), whole.height(), size.height());
    window->setGeometry(QRect(QPoint(x, y), size));
    x11::placeFrameBy(window, x11::Gravity(int(x11::Gravity::NorthWest) + across + 3 * down));
}

// A window manager that said before the map what frame it gives the window may still change
// the frame a moment after it framed it (xfwm4 takes the borders off a window as large as
// the work area, which it maximises). The window is placed again whenever its frame differs
// from the one it was placed with, until a moment after its first exposure; from then on it
// stays where it is, wherever the user takes it.
class FollowFrame : public QObject {
public:
    FollowFrame(QWidget *window, QMargins placedWith)
        : QObject(window->windowHandle())
        , m_window(window)
        , m_placedWith(placedWith)
        , m_watch(x11::watchFrameExtents(window, [this] { framed(); }))
    {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once the exposure is handled: its questions to the server would hold back the
        // window's first paint.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QMetaObject::invokeMethod(this, &FollowFrame::exposed, Qt::QueuedConnection);
        else if (event->type() == QEvent::Hide)
            deleteLater();
        return false;
    }

private:
    static constexpr int settlePause = 500;

    void exposed()
    {
        if (std::exchange(m_exposed, true))
            return;
        framed();
        QTimer::singleShot(settlePause, this, [this] { deleteLater(); });
    }

    void framed()
    {
        const std::optional<QMargins> frame = x11::frameExtents(m_window);
        // A window the manager maximised of its own accord is where the manager keeps it.
        if (!frame || *frame == m_placedWith || x11::placedByManager(m_window))
            return;
        m_placedWith = *frame;
        placeWithFrame(m_window, *frame);
    }

    QWidget *m_window;
    QMargins m_placedWith;
    std::unique_ptr<QObject> m_watch;
    bool m_exposed = false;
};

void centreOnScreen(QWidget *window)
{
    if (const std::optional<QMargins> stated = x11::frameExtents(window)) {
        placeWithFrame(window, *stated);
        if (window->windowHandle())
            new FollowFrame(window, *stated);
    } else if (x11::managerFollowsStandard() && !x11::managerStatesFrames()) {
        // i3 puts a floating window's frame where the window asks to be, and centres a
        // window that asks for the origin, which is where a window asks for no place.
        window->setGeometry(QRect(QPoint(0, 0), window->size()));
    } else {
        placeByGravity(window, expectedFrame(window));
    }
}

} // namespace

void setDialogBorder(QWidget *window)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
}

void prepareCentring(QWidget *window)
{
    x11::awaitFrameExtents(window);
}

QSize roomOnScreen(QWidget *window)
{
    window->setFixedSize(window->size());
    return QGuiApplication::primaryScreen()->availableGeometry().size().shrunkBy(expectedFrame(window));
}

void placeAndFocus(QWidget *window, QWidget *focus)
{
    centreOnScreen(window);
    if (focus)
        focus->setFocus(Qt::TabFocusReason);
}

} // namespace platform
