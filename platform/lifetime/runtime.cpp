#include "platform/lifetime/runtime.h"

#include "platform/x11/display.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <vector>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::runtime {
namespace {

constexpr int leastDpi = 48;
constexpr int mostDpi = 480;

// The variables set for the program's own Qt, with the session's values (none when unset).
std::vector<std::pair<const char *, std::optional<QByteArray>>> &sessionValues()
{
    static std::vector<std::pair<const char *, std::optional<QByteArray>>> values;
    return values;
}

// The session bus a program finds where none is named.
bool userBusExists()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus = {};
    return !runtime.isEmpty() && stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode)
        && bus.st_uid == getuid();
}

std::unique_ptr<QApplication> startQt(int &argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const x11::StartupGuard failure;
        return std::make_unique<QApplication>(argc, argv);
    }

    // The signals that end the program wait until the directory is gone again, so that
    // none can leave it behind.
    sigset_t ending, previous;
    sigemptyset(&ending);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, &previous);
    // mkdtemp makes it 0700, as Qt wants a runtime directory to be.
    QByteArray directory = QFile::encodeName(QDir::tempPath()) + "/quorvel-runtime-XXXXXX";
    const bool made = mkdtemp(directory.data()) != nullptr;
    if (made)
        qputenv("XDG_RUNTIME_DIR", directory);
    const auto restore = qScopeGuard([&] {
        if (made) {
            // Qt looks again when it hands a link on, and is left to its own default
            // then: the program it starts for the link (a browser, a mail program, which
            // may outlive this one) gets the session's environment, not a directory
            // that goes when this program ends.
            qunsetenv("XDG_RUNTIME_DIR");
            QDir(QFile::decodeName(directory)).removeRecursively();
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    });
    // A start that fails ends the process inside Qt, where `restore` never runs.
    const x11::StartupGuard failure([&] {
        if (made)
            QDir(QFile::decodeName(directory)).removeRecursively();
    });
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

std::unique_ptr<QApplication> createApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !userBusExists())
        setForProgram("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Qt reads the density as it starts, and takes the variable in its place.
    if (const std::optional<int> dpi = x11::desktopDpi(); dpi && std::clamp(*dpi, leastDpi, mostDpi) != *dpi)
        setForProgram("QT_FONT_DPI", QByteArray::number(std::clamp(*dpi, leastDpi, mostDpi)));
    return startQt(argc, argv);
}

void setForProgram(const char *name, const QByteArray &value)
{
    auto &values = sessionValues();
    if (std::none_of(values.begin(), values.end(), [name](const auto &set) { return qstrcmp(set.first, name) == 0; }))
        values.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qputenv(name, value);
}

void withSessionEnvironment(const std::function<void()> &start)
{
    std::vector<std::pair<const char *, QByteArray>> ours;
    for (const auto &[name, session] : sessionValues()) {
        ours.emplace_back(name, qgetenv(name));
        if (session)
            qputenv(name, *session);
        else
            qunsetenv(name);
    }
    start();
    for (const auto &[name, value] : ours)
        qputenv(name, value);
}

} // namespace platform::runtime
