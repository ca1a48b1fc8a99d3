#include "platform/lifetime/application.h"

#include "platform/base/clock.h"
#include "platform/form/form.h"
#include "platform/base/language.h"
#include "platform/windows/program.h"
#include "platform/lifetime/runtime.h"
#include "platform/windows/style.h"
#include "platform/windows/window.h"
#include "platform/x11/display.h"
#include "platform/x11/windowstate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPixmapCache>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <csignal>
#include <utility>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

Application *theApplication = nullptr;

bool isProgramWindow(const QWidget *widget, const QWidget *applicationWindow)
{
    if (!widget->isWindow() || widget == applicationWindow)
        return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::ToolTip && type != Qt::Popup && type != Qt::Desktop;
}

QWidget *visibleProgramWindow(const QWidget *applicationWindow)
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(), [&](QWidget *w) {
        return w->isVisible() && isProgramWindow(w, applicationWindow);
    });
    return found == windows.end() ? nullptr : *found;
}

bool isMinimisedProgramWindow(const QWidget *widget, const QWidget *applicationWindow)
{
    return widget->isVisible() && widget->isMinimized() && isProgramWindow(widget, applicationWindow);
}

// Shown minimised, so that it stays off the screen while a taskbar lists it.
class ApplicationWindow : public QWidget {
public:
    explicit ApplicationWindow(std::function<void()> activated)
        : m_activated(std::move(activated))
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // Out of the program's window group: some managers (xfwm4) minimise and restore a
        // window's whole group with it, the dialogs and the composition window included.
        x11::leaveWindowGroup(this);
        if (!std::exchange(m_watched, true)) {
            // Closing the taskbar entry ends the program, also while a modal window is up.
            x11::onCloseRequest(this, [] { Application::instance()->terminate(); });
            x11::keepOffScreenWhenUnmanaged(this);
        }
        if (!event->spontaneous())
            m_iconic = false;
        QWidget::showEvent(event);
    }
    bool nativeEvent(const QByteArray &type, void *message, qintptr *result) override
    {
        if (x11::becameIconic(this, type, message))
            m_iconic = true;
        return QWidget::nativeEvent(type, message, result);
    }
    void closeEvent(QCloseEvent *event) override
    {
        event->ignore();
        Application::instance()->terminate();
    }
    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() != QEvent::WindowStateChange || isMinimized() || !isVisible())
            return;
        // A manager that maps the window before it minimises it (KWin) says it is not
        // minimised on the way: a window is clicked only once the manager has held it
        // minimised since it was shown. Off X11 there is no manager to wait for.
        if (!m_iconic && QGuiApplication::platformName() == u"xcb")
            return;
        // The taskbar button was clicked: bring the program's own windows forward instead.
        QTimer::singleShot(0, this, [this] {
            setWindowState(Qt::WindowMinimized);
            m_activated();
        });
    }

private:
    std::function<void()> m_activated;
    bool m_watched = false;
    bool m_iconic = false;
};

} // namespace

std::unique_ptr<QApplication> Application::initialise(int &argc, char **argv)
{
    // The program's window rules (centred, kept off the taskbar) are made with X11, which a
    // Wayland session offers through XWayland; a platform the user names is his choice.
    const QByteArray chosenPlatform = qgetenv("QT_QPA_PLATFORM");
    if (chosenPlatform.isEmpty() || chosenPlatform.startsWith("xcb"))
        x11::requireDisplay();
    // The forms scale themselves by their font's text height; Qt's own scaling would
    // enlarge them a second time.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        runtime::setForProgram("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The program takes nothing from its command line, so Qt is not handed its options
    // (-display, -style, -platform...) either, only the platform chosen here: given as an
    // option, it is not passed on to the programs the desktop starts for a link.
    // Qt keeps referring to what it is given.
    static char platformOption[] = "-platform";
    static char x11Platform[] = "xcb";
    static char *qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr, nullptr, nullptr};
    static int qtArgc = 1;
    if (chosenPlatform.isEmpty()) {
        qtArgv[qtArgc++] = platformOption;
        qtArgv[qtArgc++] = x11Platform;
    }
    auto application = runtime::createApplication(qtArgc, qtArgv);
    language::install();
    x11::exitQuietlyOnConnectionLoss();
    x11::closeWindowsDestroyedFromOutside();
    // The end of the desktop session ends the program at once, whatever it is doing.
    for (const int signal : {SIGTERM, SIGHUP}) {
        struct sigaction action = {};
        action.sa_handler = [](int) { _exit(0); };
        sigaction(signal, &action, nullptr);
    }
    // A write to a connection whose far end is gone (the X server of a Wayland session that
    // ended) fails instead of killing the process, so that the loss of the display is seen
    // as such. Caught rather than ignored, so that the programs started for a link do not
    // inherit it.
    struct sigaction broken = {};
    broken.sa_handler = [](int) {};
    sigaction(SIGPIPE, &broken, nullptr);
    return application;
}

Application::Application()
    : m_applicationWindow(std::make_unique<ApplicationWindow>([this] { bringProgramForward(); }))
{
    Q_ASSERT(qApp && !theApplication);
    theApplication = this;
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(createDefinitionStyle());
    // The definitions name the font they were drawn with; this one has its text height
    // and nearly its widths.
    QFont::insertSubstitution(u"MS Sans Serif"_s, u"DejaVu Sans Condensed"_s);
    m_applicationWindow->setAttribute(Qt::WA_QuitOnClose, false);
    // Where nobody sees it, should it ever be mapped without a window manager.
    m_applicationWindow->setGeometry(QRect(x11::offScreen, QSize(1, 1)));
    qApp->installEventFilter(this);
}

Application::~Application()
{
    qApp->removeEventFilter(this);
    m_forms.clear();
    theApplication = nullptr;
    program::reset();
}

Application *Application::instance()
{
    return theApplication;
}

void Application::setTitle(const QString &title)
{
    program::setTitle(title);
    m_applicationWindow->setWindowTitle(title);
}

void Application::setIcon(const QIcon &icon)
{
    QApplication::setWindowIcon(icon);
}

Form *Application::mainForm() const
{
    return m_forms.empty() ? nullptr : m_forms.front().get();
}

void Application::adoptForm(std::unique_ptr<Form> form)
{
    m_forms.push_back(std::move(form));
}

int Application::run()
{
    if (!mainForm())
        return 0;
    if (!program::ending())
        prepareCentring(mainForm());
    // The wait for the window manager's answer handles events, and so may a termination.
    if (!program::ending()) {
        mainForm()->show();
        QEventLoop loop;
        m_mainLoop = &loop;
        loop.exec();
        m_mainLoop = nullptr;
    }
    return 0;
}

void Application::processMessagesUntil(const clock::Deadline &deadline)
{
    // Qt's housekeeping would wake the program while it sleeps: the threads it keeps for
    // its image work end, idle, half a minute after their last task, and its pixmap cache
    // looks for pixmaps to drop every 30 s while it holds any. Both are done with now.
    QThreadPool::globalInstance()->waitForDone(0);
    QPixmapCache::clear();
    const clock::Alarm alarm(deadline);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void Application::terminate()
{
    if (m_mainLoop)
        m_mainLoop->exit(0);
    program::end();
}

void Application::hideApplicationWindow()
{
    m_buttonWanted = false;
    syncApplicationWindow();
}

QWidget *Application::applicationWindow() const
{
    return m_applicationWindow.get();
}

bool Application::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Close && watched == mainForm() && !mainForm()->isModal()) {
        terminate();
    } else if ((type == QEvent::Show || type == QEvent::Hide) && !event->spontaneous() && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (isProgramWindow(widget, m_applicationWindow.get())) {
            if (type == QEvent::Show) {
                x11::keepOffTaskbar(widget);
                if (!widget->testAttribute(Qt::WA_ShowWithoutActivating))
                    m_awaitingActivation.insert(widget->windowHandle());
            } else {
                m_awaitingActivation.remove(widget->windowHandle());
                // The keyboard goes back to the window the closed one was in front of; a
                // manager may hand it to another program or to nobody.
                QTimer::singleShot(0, this, &Application::returnKeyboard);
            }
            programWindowsChanged();
        }
    } else if (type == QEvent::WindowStateChange && watched->isWidgetType()
               && isProgramWindow(static_cast<QWidget *>(watched), m_applicationWindow.get())) {
        // A minimised window still counts as shown; its way back is the taskbar button.
        syncApplicationWindow();
    } else if (type == QEvent::Expose && m_awaitingActivation.contains(watched)) {
        // Window managers do not focus a new window that is kept off the taskbar.
        auto *window = static_cast<QWindow *>(watched);
        if (window->isExposed()) {
            m_awaitingActivation.remove(window);
            x11::activate(window);
        }
    }
    return QObject::eventFilter(watched, event);
}

void Application::programWindowsChanged()
{
    m_buttonWanted = visibleProgramWindow(m_applicationWindow.get()) != nullptr;
    syncApplicationWindow();
}

void Application::syncApplicationWindow()
{
    // Applied once the current event is handled, so that a button shown and hidden again
    // by the same handler never reaches the taskbar.
    if (m_syncPosted)
        return;
    m_syncPosted = true;
    QTimer::singleShot(0, this, [this] {
        m_syncPosted = false;
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool minimised = std::any_of(windows.begin(), windows.end(), [this](const QWidget *w) {
            return isMinimisedProgramWindow(w, m_applicationWindow.get());
        });
        // Where the manager cannot keep a window minimised, the window would be on the
        // screen (i3 tiles it), and there is no taskbar for it either.
        const bool wanted = (m_buttonWanted || minimised) && x11::managerMinimises();
        if (wanted && !m_applicationWindow->isVisible())
            m_applicationWindow->showMinimized();
        else if (!wanted && m_applicationWindow->isVisible())
            m_applicationWindow->hide();
    });
}

void Application::returnKeyboard()
{
    QWidget *front = visibleProgramWindow(m_applicationWindow.get());
    if (front && !front->isMinimized())
        x11::activate(front->windowHandle());
}

void Application::bringProgramForward()
{
    // Minimised windows come back first, those under a modal dialog before it, so that
    // the one activated last is the one in front.
    QWidget *front = visibleProgramWindow(m_applicationWindow.get());
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != front && isMinimisedProgramWindow(window, m_applicationWindow.get()))
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (!front)
        return;
    if (front->isMinimized())
        front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
    front->raise();
    // A window that came up beside the user's work (a message that fell due while they
    // typed) comes forward but leaves them the keyboard: KWin now and then restores the
    // taskbar entry by itself as such a window comes up, which reads here like a click on
    // it. A click on the window gives it the keyboard.
    if (!front->testAttribute(Qt::WA_ShowWithoutActivating))
        x11::activate(front->windowHandle());
}

} // namespace platform
