#pragma once
// Qt's start without a session runtime directory (XDG_RUNTIME_DIR) or session bus, leaving
// nothing behind.

#include <QByteArray>

#include <functional>
#include <memory>

class QApplication;

namespace platform::runtime {

// Creates Qt's application object. Qt looks into the session's runtime directory as it
// starts, and where the session has none it makes /tmp/runtime-<user> and says so on
// stderr. So where none is set, Qt is given a private, empty one for its start, which is
// gone again, with the variable, when this returns; the signals that end the program are
// held back meanwhile, so that none can leave the directory behind. A start that fails
// ends the process with one line on stderr and exit code 1 (x11::StartupGuard).
//
// A session that names no session bus (DBUS_SESSION_BUS_ADDRESS) and has none where one is
// found without a name ($XDG_RUNTIME_DIR/bus) has none to offer; Qt would start one of its
// own through dbus-launch, which outlives the program and leaves files and root-window
// properties behind. So the program uses no bus then.
//
// A density (Xft.dpi) no screen has, below 48 or above 480 dots per inch, is a slip of the
// desktop's settings; Qt would lay out its fonts for it (a window of a few pixels, or one
// many times the screen's size). Qt is given the nearest sound density then.
std::unique_ptr<QApplication> createApplication(int &argc, char **argv);

// Sets an environment variable for this program's own Qt only: the programs it starts for
// the user get the session's value (withSessionEnvironment).
void setForProgram(const char *name, const QByteArray &value);

// Runs `start` with the session's own environment as the program found it, for a program
// started on the user's behalf (the handler of a link), which may outlive this one.
void withSessionEnvironment(const std::function<void()> &start);

} // namespace platform::runtime
