#pragma once
// The rules every window of the program follows, forms and message dialogs alike: the
// dialog border, the place on the screen, the focus when first shown, what closed a modal
// window, and how keys are read as accelerators.

#include <QChar>
#include <QMargins>

class QKeyEvent;
class QString;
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
// The frame the window manager will put around a top-level window that is not shown yet:
// as the manager says when asked (prepareCentring's wait), else as it framed another of the
// program's windows (a shown one, where there is one); none off X11.
QMargins expectedFrame(QWidget *window);
// Places a top-level window about to be shown, frame included, in the middle of the
// primary screen and within its work area; a frame larger than the work area has its
// top-left corner, and so its title bar, on the work area. The window appears there at
// once and is not moved afterwards: where the manager has not said what frame it gives
// the window, it is asked to place the frame by the window's centre or edges, and a manager
// that states no frames at all (a tiling one, i3) places the window itself.
void centreOnScreen(QWidget *window);
// What a window does as it is first shown: takes its place (centreOnScreen) and gives the
// focus to `focus`, if there is one.
void placeAndFocus(QWidget *window, QWidget *focus);

// The letter after a single "&" in a caption ("&&" is a literal "&"), or a null QChar.
QChar acceleratorOf(const QString &caption);
// The letter a key press is for an accelerator: A to Z by the key whatever the keyboard
// layout writes, else a letter or digit it types; a null QChar for any other key.
QChar acceleratorLetter(const QKeyEvent *key);

} // namespace platform
