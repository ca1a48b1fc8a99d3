#include "platform/x11/display.h"

#include "platform/base/language.h"
#include "platform/base/startuperror.h"
#include "platform/x11/xcb.h"

#include <QCoreApplication>
#include <QString>

#include <xcb/screensaver.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace platform::x11 {
namespace {

xcb_connection_t *watchedConnection = nullptr;

void exitIfConnectionLost()
{
    if (watchedConnection && xcb_connection_has_error(watchedConnection)) {
        std::fflush(nullptr);
        _exit(0);
    }
}

// Qt's start: a failure to connect is told by a warning, and then ends in a fatal message
// about the platform plugin.
QtMessageHandler qtHandler = nullptr;
bool connectionFailed = false;
std::function<void()> tidyBeforeFailing;

[[noreturn]] void failStartup(const QByteArray &why)
{
    if (tidyBeforeFailing)
        tidyBeforeFailing();
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.constData());
    std::fflush(stderr);
    _exit(1);
}

void startupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!connectionFailed && qstrcmp(context.category, "qt.qpa.xcb") == 0
        && message.startsWith(QLatin1StringView("could not connect to display"))) {
        connectionFailed = true;
        return;
    }
    if (type == QtFatalMsg) {
        if (connectionFailed)
            failStartup(language::translate("Startup", "cannot open X display \"%1\"")
                            .arg(QString::fromLocal8Bit(qgetenv("DISPLAY")))
                            .toLocal8Bit());
        failStartup(message.section(u'\n', 0, 0).toLocal8Bit());
    }
    // What Qt adds about the plugin that could not start says nothing more.
    if (!connectionFailed)
        qtHandler(type, context, message);
}

} // namespace

void requireDisplay()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        throw StartupError(language::translate(
            "Startup", "needs an X11 display (XWayland), and this Wayland session has none: DISPLAY is not set")
                               .toLocal8Bit()
                               .toStdString());
    throw StartupError(language::translate("Startup", "no X display: DISPLAY is not set").toLocal8Bit().toStdString());
}

std::optional<int> desktopDpi()
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(c.get()))
        return {};
    const auto cookie = xcb_get_property(c.get(), 0, rootOf(c.get()), XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c.get(), cookie, nullptr), &std::free);
    if (!reply || reply->format != 8)
        return {};
    const QByteArray resources(static_cast<const char *>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    // One "name:<tab>value" a line, as xrdb writes them.
    for (const QByteArray &line : resources.split('\n')) {
        if (!line.startsWith("Xft.dpi:\t"))
            continue;
        bool whole = false;
        const int dpi = line.mid(int(sizeof("Xft.dpi:\t")) - 1).toInt(&whole);
        if (whole && dpi > 0)
            return dpi;
    }
    return {};
}

StartupGuard::StartupGuard(std::function<void()> tidy)
{
    connectionFailed = false;
    tidyBeforeFailing = std::move(tidy);
    qtHandler = qInstallMessageHandler(startupMessage);
}

StartupGuard::~StartupGuard()
{
    qInstallMessageHandler(qtHandler);
    tidyBeforeFailing = nullptr;
}

void exitQuietlyOnConnectionLoss()
{
    // Qt ends the process with exit(1) when the X server goes away; the handler runs
    // inside that exit and turns it into the 0 of a session that ended.
    watchedConnection = connection();
    if (!watchedConnection)
        return;
    std::atexit(exitIfConnectionLost);
    // The connection goes with Qt's application object, before the program's normal end
    // runs the handler: that end must not look at it.
    qAddPostRoutine([] { watchedConnection = nullptr; });
}

std::optional<qint64> userIdleMSecs()
{
    xcb_connection_t *c = connection();
    // A request of an extension the server lacks (XWayland has no MIT-SCREEN-SAVER) would
    // close the connection.
    if (!c || !xcb_get_extension_data(c, &xcb_screensaver_id)->present)
        return {};
    const std::unique_ptr<xcb_screensaver_query_info_reply_t, decltype(&std::free)> info(
        xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, rootOf(c)), nullptr), &std::free);
    if (!info)
        return {};
    return qint64(info->ms_since_user_input);
}

QSet<quint32> keysDown()
{
    QSet<quint32> down;
    xcb_connection_t *c = connection();
    if (!c)
        return down;
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr), &std::free);
    if (!keymap)
        return down;
    for (quint32 code = 0; code < 256; ++code)
        if (keymap->keys[code / 8] & (1u << (code % 8)))
            down.insert(code);
    return down;
}

} // namespace platform::x11
