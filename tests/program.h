#pragma once
// What the widget tests share besides the modal helper: a program started afresh, a window's
// controls by name, and a count of the windows shown.

#include "platform/lifetime/application.h"

#include <QString>
#include <QWidget>

#include <memory>

// The title the program's entry gives it.
inline const QString programTitle = QStringLiteral("Quorvel 3.0 PRO");

// A new application object as the program's entry makes it, the one before it gone first,
// so that each test starts from a program that is not ending.
inline void startProgram(std::unique_ptr<platform::Application> &application)
{
    application.reset();
    application = std::make_unique<platform::Application>();
    application->setTitle(programTitle);
}

// The same with its main form created and shown; the caller waits for it as it needs.
template <class MainForm>
MainForm *startProgram(std::unique_ptr<platform::Application> &application)
{
    startProgram(application);
    MainForm *form = application->template createForm<MainForm>();
    form->show();
    return form;
}

// A control of a window by its object name, the window itself for an empty name. A control
// the window lacks ends the run, naming it: every later step would act on nothing.
template <class T = QWidget>
T *control(const QWidget *window, const QString &name)
{
    QObject *found = name.isEmpty() ? const_cast<QWidget *>(window) : window->findChild<T *>(name);
    auto *typed = qobject_cast<T *>(found);
    if (!typed)
        qFatal("no control %s", qPrintable(name));
    return typed;
}

// Counts the Show events of widgets of type W among the events it filters: of one object's,
// or installed on the application, of every widget's.
template <class W = QWidget>
class ShowCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        count += event->type() == QEvent::Show && qobject_cast<W *>(watched);
        return false;
    }
};
