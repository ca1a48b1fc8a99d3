#pragma once
// The few X11 matters Qt has no API for: the display the program needs, and the
// window-manager state that keeps a window off the taskbar.

class QWidget;
class QWindow;

namespace platform::x11 {

// Throws StartupError when Qt is to use X11 and the environment names no display (with a
// line of its own in a Wayland session that has no XWayland). Connects to nothing.
void requireDisplay();

// While one lives, Qt failing to start (above all: to connect to the X display) ends the
// process as a start-up failure does, with one line on stderr and exit code 1, instead of
// Qt's abort with a core dump.
class StartupGuard {
public:
    StartupGuard();
    ~StartupGuard();
    StartupGuard(const StartupGuard &) = delete;
    StartupGuard &operator=(const StartupGuard &) = delete;
};

// After Qt's X connection exists: a broken connection means the session ended, so the
// process then exits with 0 instead of Qt's 1.
void exitQuietlyOnConnectionLoss();

// Marks a not-yet-mapped top-level window as kept off the taskbar and pager.
// Does nothing off X11.
void skipTaskbar(QWidget *window);
// Brings the window to the front with the keyboard as a pager would: every window of the
// program comes up because the user asked for it (by starting it, by a click, or for the
// time they set), so a window manager's guard against windows that push in front of the
// user's work must not hold it back. Off X11, asks Qt to activate it.
void activate(QWindow *window);
// Treats a program window destroyed from outside (xdotool windowclose, a crashed helper)
// as closed by its close box, instead of leaving a program whose window is gone.
void closeWindowsDestroyedFromOutside();

} // namespace platform::x11
