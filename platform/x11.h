#pragma once
// The few X11 matters Qt has no API for: the display the program needs, the window-manager
// state that keeps a window off the taskbar, and the frame the window manager draws.

#include <QMargins>
#include <QPoint>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QWidget;
class QWindow;

namespace platform::x11 {

// Throws StartupError when Qt is to use X11 and the environment names no display (with a
// line of its own in a Wayland session that has no XWayland). Connects to nothing.
void requireDisplay();

// The density the desktop's settings give the X display named by the environment (Xft.dpi
// in the root window's resources), as Qt reads it: a whole number above 0. Nothing where
// there is none, or no display to ask. Connects to the display for it, before Qt does.
std::optional<int> desktopDpi();

// While one lives, Qt failing to start (above all: to connect to the X display) ends the
// process as a start-up failure does, with one line on stderr and exit code 1, instead of
// Qt's abort with a core dump. As that ends the process inside Qt's start, `tidy` runs
// first: what the start has made that must not outlive it.
class StartupGuard {
public:
    explicit StartupGuard(std::function<void()> tidy = {});
    ~StartupGuard();
    StartupGuard(const StartupGuard &) = delete;
    StartupGuard &operator=(const StartupGuard &) = delete;
};

// After Qt's X connection exists: a broken connection means the session ended, so the
// process then exits with 0 instead of Qt's 1.
void exitQuietlyOnConnectionLoss();

// Marks a not-yet-mapped top-level window as kept off the taskbar and pager, and as a
// window of the normal type: no window of the program is owned by another that the window
// manager manages, and managers list an unowned dialog-type window whatever it asks (mutter).
// Does nothing off X11.
void keepOffTaskbar(QWidget *window);
// Brings the window to the front with the keyboard as a pager would: every window of the
// program comes up because the user asked for it (by starting it, by a click, or for the
// time they set), so a window manager's guard against windows that push in front of the
// user's work must not hold it back. Off X11, asks Qt to activate it.
void activate(QWindow *window);
// Treats a program window destroyed from outside (xdotool windowclose, a crashed helper)
// as closed by its close box, instead of leaving a program whose window is gone.
void closeWindowsDestroyedFromOutside();
// For an X event handed to the window's native event handler: whether it tells that the
// window manager now holds the window minimised (ICCCM's IconicState).
bool becameIconic(QWidget *window, const QByteArray &type, void *message);
// Takes a top-level window out of the program's window group, so that the window manager
// does not minimise or restore the program's dialogs along with it. Does nothing off X11.
void leaveWindowGroup(QWidget *window);

// The frame the window manager gives the window, or has said it will give it
// (_NET_FRAME_EXTENTS); nothing off X11 or before the manager has said.
std::optional<QMargins> frameExtents(QWidget *window);
// Whether the window manager states the frame extents of the windows it manages.
bool managerStatesFrames();
// Whether a window manager that follows the window manager standard (EWMH) runs.
bool managerFollowsStandard();
// Whether the window manager minimises windows (it offers the minimise action), and so keeps
// a window mapped minimised off the screen; a tiling manager shows it. True off X11.
bool managerMinimises();
// Whether the window manager holds the window maximised or full-screen, and so in a
// place of its own.
bool placedByManager(QWidget *window);
// The point of a window by which the window manager is to place its frame (ICCCM's
// win_gravity): its top-left corner, the middle of its top edge, ..., its centre.
enum class Gravity { NorthWest = 1, North, NorthEast, West, Centre, East, SouthWest, South, SouthEast };
// For a top-level window about to be mapped: the manager puts the frame's point `gravity`
// where that point of the window itself is, whatever size the frame turns out to have. Qt
// rewrites the hints that say so as it maps the window, so the X server holds every other
// client from here until the event loop next runs and the hints are written again.
// Does nothing off X11.
void placeFrameBy(QWidget *window, Gravity gravity);
// For a top-level window that is not mapped yet: asks the window manager what frame it
// will give it and waits for the answer, handling the pending events that are no user
// input meanwhile. Returns at once when the manager cannot say, off X11, or after one
// manager has failed to answer in time.
std::optional<QMargins> awaitFrameExtents(QWidget *window);
// Calls `changed` each time the window manager sets the window's frame extents, for as
// long as the returned object lives.
std::unique_ptr<QObject> watchFrameExtents(QWidget *window, std::function<void()> changed);

// A window that comes up while the user works in another program's window. Off X11 each
// says that nobody else has the keyboard and the user is not at work.

// Whether a window of another program has the keyboard: the one the window manager holds
// active, or where no manager says, the one X gives the keyboard to.
bool keyboardElsewhere();
// How long ago the user last pressed a key or a button, or moved the pointer, anywhere on
// the display, as the X server counts it; nothing where the server does not say.
std::optional<qint64> userIdleMSecs();
// The keys held down on the keyboard now, by the key codes that key events carry
// (QKeyEvent::nativeScanCode).
QSet<quint32> keysDown();
// Whether the window manager may give the window the keyboard (ICCCM's input hint and
// WM_TAKE_FOCUS): a window mapped while it takes none comes up without it.
void acceptFocus(QWidget *window, bool accept);
// For as long as the returned object lives, keeps a shown window above every window that
// comes to overlap it, asking the window manager to raise it (as a pager would) whenever
// one does; a window that keeps pushing itself in front is answered a few times a second
// at most.
std::unique_ptr<QObject> keepOnTop(QWidget *window);
// Far off any screen.
constexpr QPoint offScreen(-32000, -32000);
// Keeps a window that only the window manager keeps out of sight (a minimised one) out of
// sight when the manager ends, which maps it where it had it: it is unmapped again, and put
// off the screen should it be mapped once more.
void keepOffScreenWhenUnmanaged(QWidget *window);
// Calls `requested` when the window manager asks to close the window (WM_DELETE_WINDOW),
// which Qt does not pass on while a modal window blocks it; the request goes no further.
void onCloseRequest(QWidget *window, std::function<void()> requested);

} // namespace platform::x11
