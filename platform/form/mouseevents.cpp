#include "platform/form/mouseevents.h"

#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace platform {
namespace {

// A copy runs: a handler may open a modal window, and with it a nested event loop.
void run(MouseEvents::Handler handler)
{
    if (handler)
        handler();
}

} // namespace

void MouseEvents::attach(QWidget *control, Handlers handlers)
{
    // A move without a button pressed reaches only a control that tracks the mouse.
    control->setMouseTracking(bool(handlers.move));
    control->setAttribute(Qt::WA_NoMousePropagation);
    control->installEventFilter(this);
    m_handlers.insert(control, std::move(handlers));
}

bool MouseEvents::eventFilter(QObject *watched, QEvent *event)
{
    const auto found = m_handlers.constFind(watched);
    if (found == m_handlers.cend())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        run(found->move);
        return false; // the edit still selects by it, the button still tracks it
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_pressed = watched;
        return false;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is no click of its own.
        m_pressed = nullptr;
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton || !found->doubleClick)
            return false;
        run(found->doubleClick);
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // A click is a press and a release on the same control, the pointer still over it.
        const bool clicked = std::exchange(m_pressed, nullptr) == watched
            && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint());
        if (!clicked || !found->click)
            return false;
        run(found->click);
        return true;
    }
    default:
        return false;
    }
}

} // namespace platform
