#include "platform/message/inputguard.h"

#include "platform/base/clock.h"
#include "platform/x11/display.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {
namespace {

constexpr qint64 settleMSecs = 1000;

// A key as its press, its repeats and its release all name it: by the key code of the
// window system where there is one (as the keyboard's state names keys too), else by Qt's key.
quint32 keyIdentity(const QKeyEvent *key)
{
    return key->nativeScanCode() ? key->nativeScanCode() : quint32(key->key()) | 0x8000'0000u;
}

} // namespace

InputGuard::InputGuard(QWidget *window, std::function<void()> settled)
    : m_window(window)
    , m_settled(std::move(settled))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &InputGuard::settling);
    // Before every other filter and handler, whichever part of the window a key or a press
    // is meant for.
    qApp->installEventFilter(this);
}

InputGuard::~InputGuard()
{
    qApp->removeEventFilter(this);
}

void InputGuard::onScreen()
{
    if (m_onScreenSince >= 0)
        return;
    m_onScreenSince = clock::elapsedMSecs();
    noteKeysDown();
    settling();
}

// Keys held down now were pressed for something else: the window the user was typing in, or
// the Alt+Tab that brought this one forward.
void InputGuard::noteKeysDown()
{
    m_staleKeys.unite(x11::keysDown());
}

// Whether the first second on the screen still runs; ends it, once, when it is over, and
// until then keeps a timer for that moment.
bool InputGuard::settling()
{
    if (!m_settling)
        return false;
    if (m_onScreenSince < 0)
        return true;
    const qint64 left = m_onScreenSince + settleMSecs - clock::elapsedMSecs();
    if (left > 0) {
        m_timer.start(int(left));
        return true;
    }
    m_settling = false;
    m_timer.stop();
    m_settled();
    return false;
}

bool InputGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != m_window)
        return false;
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (watched == m_window)
            noteKeysDown();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return holdsBack(static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!qobject_cast<QAbstractButton *>(watched) || !settling())
            return false;
        m_staleButtons |= static_cast<QMouseEvent *>(event)->button();
        return true;
    case QEvent::MouseButtonRelease: {
        // The release goes where the press went.
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (!(m_staleButtons & button))
            return false;
        m_staleButtons &= ~button;
        return true;
    }
    default:
        return false;
    }
}

bool InputGuard::holdsBack(QKeyEvent *key)
{
    const quint32 id = keyIdentity(key);
    // A key held down repeats as releases and presses, which Qt does not always tell from
    // the user's own; the keyboard itself says whether the key is still down.
    const bool letGo = key->type() == QEvent::KeyRelease && !key->isAutoRepeat() && !x11::keysDown().contains(id);
    if (settling()) {
        if (letGo)
            m_staleKeys.remove(id);
        else
            m_staleKeys.insert(id);
        return true;
    }
    if (!m_staleKeys.contains(id))
        return false;
    if (letGo)
        m_staleKeys.remove(id);
    return true;
}

} // namespace platform
