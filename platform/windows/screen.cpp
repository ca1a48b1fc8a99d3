#include "platform/windows/screen.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform::screen {
namespace {

TCursor current = crDefault;
unsigned changes = 0;

} // namespace

void setCursor(TCursor cursor)
{
    ++changes;
    if (cursor == current)
        return;
    if (current == crDefault)
        QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
    else if (cursor == crDefault)
        QGuiApplication::restoreOverrideCursor();
    current = cursor;
}

TCursor cursor()
{
    return current;
}

unsigned cursorChanges()
{
    return changes;
}

} // namespace platform::screen
