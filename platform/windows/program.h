#pragma once
// What every window of the program shares, forms and message dialogs alike, whatever object
// runs the program: its title, its modal runs, and whether it is ending.

#include <QString>

class QDialog;

namespace platform::program {

// The program's title, which the custom message kind and the error box carry.
void setTitle(const QString &title);
QString title();

// The program is ending: every window runModal or runShown is running closes with mrCancel,
// and every later run returns mrCancel without showing its window.
void end();
bool ending();
// A program that is not ending, with no title: as it is before its application object
// exists and once that is gone.
void reset();

// Shows a window modally and returns its result, unless the program is ending: then, and
// once it ends while the window is open, the window closes with mrCancel.
int runModal(QDialog &window);
// Shows a window and returns its result once it closes, as runModal does, but without
// blocking the program's other windows: a modal window asks the window manager for the
// keyboard as it comes up, this one has it only as the program decides.
int runShown(QDialog &window);

} // namespace platform::program
