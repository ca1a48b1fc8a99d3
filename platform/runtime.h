#pragma once
// Qt's start without a session runtime directory (XDG_RUNTIME_DIR), leaving nothing behind.

#include <memory>

class QApplication;

namespace platform::runtime {

// Creates Qt's application object. Qt looks into the session's runtime directory as it
// starts, and where the session has none it makes /tmp/runtime-<user> and says so on
// stderr. So where none is set, Qt is given a private, empty one for its start, which is
// gone again, with the variable, when this returns; the signals that end the program are
// held back meanwhile, so that none can leave the directory behind. A start that fails
// ends the process with one line on stderr and exit code 1 (x11::StartupGuard).
std::unique_ptr<QApplication> createApplication(int &argc, char **argv);

} // namespace platform::runtime
