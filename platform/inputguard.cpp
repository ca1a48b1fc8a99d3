#include "platform/inputguard.h"

#include "platform/clock.h"

#include <QAbstractButton>
#include <QApplication>

namespace platform {
namespace {

constexpr qint64 onScreenMSecs = 1000;
constexpr qint64 quietMSecs = 500;

} // namespace

InputGuard::InputGuard(QWidget *window, std::function<void()> down)
    : m_window(window)
    , m_down(std::move(down))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &InputGuard::check);
    // Before every other filter and handler, whichever part of the window a key or a press
    // is meant for.
    qApp->installEventFilter(this);
}

InputGuard::~InputGuard()
{
    if (m_up)
        qApp->removeEventFilter(this);
}

void InputGuard::onScreen()
{
    if (m_up && m_onScreenSince < 0) {
        m_onScreenSince = clock::elapsedMSecs();
        check();
    }
}

bool InputGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_up || !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != m_window)
        return false;
    bool swallowed = true;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        swallowed = qobject_cast<QAbstractButton *>(watched) != nullptr;
        break;
    default:
        return false;
    }
    if (!check())
        return false;
    m_lastInput = clock::elapsedMSecs();
    check();
    return swallowed;
}

// Takes the guard down once the window has been on the screen long enough and nothing has
// been pressed in it for a while; until then keeps a timer for the moment it may. Returns
// whether the guard is still up.
bool InputGuard::check()
{
    if (!m_up)
        return false;
    if (m_onScreenSince < 0)
        return true;
    const qint64 until = std::max(m_onScreenSince + onScreenMSecs, m_lastInput + quietMSecs);
    const qint64 now = clock::elapsedMSecs();
    if (now < until) {
        m_timer.start(int(until - now));
        return true;
    }
    m_up = false;
    m_timer.stop();
    qApp->removeEventFilter(this);
    m_down();
    return false;
}

} // namespace platform
