#pragma once
// The few X11 matters Qt has no API for: whether a display can be opened, and the
// window-manager state that keeps a window off the taskbar.

class QWidget;

namespace platform::x11 {

// Throws StartupError when Qt would use X11 and no display can be opened.
void checkDisplay();
// After Qt's X connection exists: a broken connection means the session ended, so the
// process then exits with 0 instead of Qt's 1.
void exitQuietlyOnConnectionLoss();
// Marks a not-yet-mapped top-level window as kept off the taskbar and pager.
// Does nothing off X11.
void skipTaskbar(QWidget *window);

} // namespace platform::x11
