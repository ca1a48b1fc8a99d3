#pragma once
// The few X11 matters Qt has no API for: whether a display can be opened, and the
// window-manager state that keeps a window off the taskbar.

class QWidget;
class QWindow;

namespace platform::x11 {

// Throws StartupError when Qt would use X11 and no display can be opened.
void checkDisplay();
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
