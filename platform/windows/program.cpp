#include "platform/windows/program.h"

#include "platform/windows/window.h"

#include <QDialog>
#include <QEventLoop>
#include <QList>
#include <QPointer>

namespace platform::program {
namespace {

QString theTitle;
bool theEnd = false;
// The windows being run, the first started first: the end closes them in that order.
QList<QPointer<QDialog>> running;

int run(QDialog &window, bool modal)
{
    if (theEnd)
        return mrCancel;
    running << &window;
    prepareCentring(&window);
    // The wait for the window manager's answer handles events, and so may the end.
    int result = mrCancel;
    if (!theEnd) {
        if (modal) {
            result = window.exec();
        } else {
            QEventLoop loop;
            QObject::connect(&window, &QDialog::finished, &loop, [&](int closedWith) {
                result = closedWith;
                loop.quit();
            });
            window.show();
            loop.exec(QEventLoop::DialogExec);
        }
    }
    running.removeIf([&](const QPointer<QDialog> &run) { return !run || run == &window; });
    return result;
}

} // namespace

void setTitle(const QString &title)
{
    theTitle = title;
}

QString title()
{
    return theTitle;
}

void end()
{
    theEnd = true;
    for (const QPointer<QDialog> &window : QList(running))
        if (window)
            window->done(mrCancel);
}

bool ending()
{
    return theEnd;
}

void reset()
{
    theTitle.clear();
    theEnd = false;
}

int runModal(QDialog &window)
{
    return run(window, true);
}

int runShown(QDialog &window)
{
    return run(window, false);
}

} // namespace platform::program
