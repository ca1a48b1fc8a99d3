#pragma once
// The rules every window of the program follows, forms and message dialogs alike: the
// dialog border, the room the screen gives it, its place on the screen, the focus when
// first shown, and what closed a modal window.

#include <QMargins>
#include <QSize>

class QWidget;

namespace platform {

// What closed a modal window; the close box and a pending termination give mrCancel.
enum TModalResult {
    mrNone, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo, mrAll, mrNoToAll, mrYesToAll
};

// The definitions' dialog border: a title bar with the system menu and the close box, and
// neither a minimise nor a maximise box. The caller fixes the size.
void setDialogBorder(QWidget *window);

// Before a top-level window is first shown: asks the window manager what frame it will
// give the window, so that the window is placed right at once. Handles the pending events
// that are no user input meanwhile; does nothing more than once per window.
void prepareCentring(QWidget *window);
// The size a top-level window that is not shown yet may have at most: the primary screen's
// work area less the frame expected. Asked for as for a window of a fixed size (a window
// manager frames a resizable one with handles), so the window is left fixed at its size.
QSize roomOnScreen(QWidget *window);
// What a window does as it is first shown: takes its place, and gives the focus to `focus`,
// if there is one. The place: the frame in the middle of the primary screen and within its
// work area; a frame larger than the work area has its top-left corner, and so its title
// bar, on the work area. The window appears there at once and is not moved afterwards:
// where the manager has not said what frame it gives the window, it is asked to place the
// frame by the window's centre or edges, and a manager that states no frames at all (a
// tiling one, i3) places the window itself.
void placeAndFocus(QWidget *window, QWidget *focus);

} // namespace platform
