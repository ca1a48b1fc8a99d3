#pragma once
// The application object: title, main form, event loop, termination, default error box
// and the program's taskbar button.

#include "platform/clock.h"
#include "platform/startup.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

class QApplication;
class QDialog;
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

    void setTitle(const QString &title);
    QString title() const;
    // The icon of every window of the program (message dialogs included) and of its
    // taskbar button.
    void setIcon(const QIcon &icon);

    // Creates a form owned by the application for the whole run; the first one created
    // is the main form, and closing it requests termination.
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
    // every modal window still open closes with the cancel result.
    void terminate();
    bool terminated() const;

    // The default error box: the error's text with the full-stop rule, titled with the
    // application title, an error icon and an OK button.
    void showException(const std::exception &error);
    // Runs a handler; an error it raises goes to the default error box.
    static void guard(const std::function<void()> &handler);
    // Shows a window modally and returns its result, unless termination has been requested:
    // then, and on a request while it is open, the window closes with mrCancel.
    static int runModal(QDialog &window);
    // Shows a window and returns its result once it closes, as runModal does, but without
    // blocking the program's other windows: a modal window asks the window manager for the
    // keyboard as it comes up, this one has it only as the program decides.
    static int runShown(QDialog &window);

    // Hides the window that carries the taskbar button until a window of the program is
    // next created, destroyed, shown or hidden. While a window of the program is minimised
    // the button is there all the same: activating it brings that window back.
    void hideApplicationWindow();
    // The hidden top-level window whose taskbar entry is the program's button.
    QWidget *applicationWindow() const;
    bool applicationWindowShown() const;

signals:
    void terminationRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static int runDialog(QDialog &window, bool modal);
    void adoptForm(std::unique_ptr<Form> form);
    void programWindowsChanged();
    void syncApplicationWindow();
    void bringProgramForward();
    void returnKeyboard();

    QString m_title;
    std::vector<std::unique_ptr<Form>> m_forms;
    std::unique_ptr<QWidget> m_applicationWindow;
    QEventLoop *m_mainLoop = nullptr;
    QSet<QObject *> m_awaitingActivation; // shown program windows not yet exposed
    bool m_terminated = false;
    bool m_buttonWanted = false;
    bool m_syncPosted = false;
};

} // namespace platform
