#pragma once
// What the window manager holds of the program's windows that Qt has no API for: off the
// taskbar, active, minimised, maximised, above the others, closed, and whether the manager
// follows the window manager standard (EWMH) at all.

#include <QPoint>

#include <functional>
#include <memory>

class QByteArray;
class QObject;
class QWidget;
class QWindow;

namespace platform::x11 {

// Marks a not-yet-mapped top-level window as kept off the taskbar and pager, and as a
// window of the normal type: no window of the program is owned by another that the window
// manager manages, and managers list an unowned dialog-type window whatever it asks (mutter).
// The states are written straight into _NET_WM_STATE, which the window manager standard
// leaves to the client only while the window is not mapped (once it is, a change is a
// request to the manager): so the caller marks a window as Qt is about to show it (on its
// non-spontaneous Show), which is before Qt maps it. Does nothing off X11.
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

// Whether a window manager that follows the window manager standard (EWMH) runs.
bool managerFollowsStandard();
// Whether the window manager minimises windows (it offers the minimise action), and so keeps
// a window mapped minimised off the screen; a tiling manager shows it. True off X11.
bool managerMinimises();
// Whether the window manager holds the window maximised or full-screen, and so in a
// place of its own.
bool placedByManager(QWidget *window);

// A window that comes up while the user works in another program's window. Off X11 each
// says that nobody else has the keyboard.

// Whether a window of another program has the keyboard: the one the window manager holds
// active, or where no manager says, the one X gives the keyboard to.
bool keyboardElsewhere();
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
