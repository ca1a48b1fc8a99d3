#pragma once
// The application object: main form, event loop, termination and the program's taskbar
// button.

#include "platform/base/clock.h"
#include "platform/base/startuperror.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

class QApplication;
class QEventLoop;
class QWidget;

namespace platform {

class Form;

class Application : public QObject {
    Q_OBJECT

public:
    // Creates Qt's application object with none of the command line's arguments, on X11
    // (also in a Wayland session, through XWayland) unless the user has chosen Qt's
    // platform (QT_QPA_PLATFORM). Throws StartupError when there is no display to use, and
    // ends the process with exit code 1 and one line on stderr when Qt cannot connect. The
    // translation language::load() chose goes into Qt's application object at once.
    static std::unique_ptr<QApplication> initialise(int &argc, char **argv);

    // Needs Qt's application object; there is one Application at a time.
    Application();
    ~Application() override;
    static Application *instance();

    // The program's title (program::title) and its taskbar button's.
    void setTitle(const QString &title);
    // The icon of every window of the program (message dialogs included) and of its
    // taskbar button.
    void setIcon(const QIcon &icon);

    // Creates a form owned by the application for the whole run; the first one created
    // is the main form, and closing it while it does not run modally requests termination.
    template <class F>
    F *createForm()
    {
        auto form = std::make_unique<F>();
        F *raw = form.get();
        adoptForm(std::move(form));
        return raw;
    }
    Form *mainForm() const;

    // Shows the main form and runs the event loop until termination is requested; returns
    // the exit code.
    int run();
    // Sleeps until events come and handles them; returns once something was handled or when
    // the deadline may have fallen due: at it (a suspend counted in), or as soon as the wall
    // clock is set or the time zone changes, for a deadline on the wall clock.
    void processMessagesUntil(const clock::Deadline &deadline);

    // Requests termination: the loop ends when the running handler returns to it, and
    // the program is ending (program::end): every modal window still open closes with the
    // cancel result.
    void terminate();

    // Hides the window that carries the taskbar button until a window of the program is
    // next created, destroyed, shown or hidden. While a window of the program is minimised
    // the button is there all the same: activating it brings that window back.
    void hideApplicationWindow();
    // The hidden top-level window whose taskbar entry is the program's button.
    QWidget *applicationWindow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void adoptForm(std::unique_ptr<Form> form);
    void programWindowsChanged();
    void syncApplicationWindow();
    void bringProgramForward();
    void returnKeyboard();

    std::vector<std::unique_ptr<Form>> m_forms;
    std::unique_ptr<QWidget> m_applicationWindow;
    QEventLoop *m_mainLoop = nullptr;
    QSet<QObject *> m_awaitingActivation; // shown program windows not yet exposed
    bool m_buttonWanted = false;
    bool m_syncPosted = false;
};

} // namespace platform
