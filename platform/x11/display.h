#pragma once
// The X display the program needs: whether there is one, its desktop density, Qt's start on
// it and the end of the connection, and what the user does on it.

#include <QSet>

#include <functional>
#include <optional>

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

// How long ago the user last pressed a key or a button, or moved the pointer, anywhere on
// the display, as the X server counts it; nothing where the server does not say or off X11.
std::optional<qint64> userIdleMSecs();
// The keys held down on the keyboard now, by the key codes that key events carry
// (QKeyEvent::nativeScanCode); none off X11.
QSet<quint32> keysDown();

} // namespace platform::x11
