#include "platform/window.h"

#include "platform/x11.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// The frame as Qt reckons it from the window tree, for managers that do not state it.
QMargins frameOf(QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const bool plausible = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return plausible ? frame : QMargins();
}

// The frame the window manager gives the window, or its best guess before it says.
QMargins frameNow(QWidget *window)
{
    return x11::frameExtents(window).value_or(frameOf(window));
}

// Placed by the client area (which is what the window manager keeps where it is put),
// so that the frame around it ends up in the middle of the primary screen, and within
// the work area (the screen less the desktop's panels): a frame that would reach under a
// panel moves clear of it, and one larger than the work area keeps its top-left corner,
// and with it the title bar, on the work area, and as much of the rest as fits.
void placeOnScreen(QWidget *window, QMargins frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const QRect work = screen->availableGeometry();
    const QSize outer = window->size().grownBy(frame);
    const int left = whole.x() + whole.width() / 2 - outer.width() / 2;
    const int top = whole.y() + whole.height() / 2 - outer.height() / 2;
    const QPoint topLeft(std::max(work.left(), std::min(left, work.right() + 1 - outer.width())),
                         std::max(work.top(), std::min(top, work.bottom() + 1 - outer.height())));
    window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
}

// A window manager that did not say before the map what frame it gives the window says
// so when it frames it, at the latest just after the window is first exposed, and one may
// still change the frame a moment later (xfwm4 takes the borders off a window as large as
// the work area, which it maximises). The window is placed again whenever its frame
// differs from the one it was placed with, until a moment after its first exposure; from
// then on it stays where it is, wherever the user takes it.
class FollowFrame : public QObject {
public:
    FollowFrame(QWidget *window, QMargins placedWith)
        : QObject(window->windowHandle())
        , m_window(window)
        , m_placedWith(placedWith)
        , m_watch(x11::watchFrameExtents(window, [this] { framed(); }))
    {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once the exposure is handled: its questions to the server would hold back the
        // window's first paint.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QMetaObject::invokeMethod(this, &FollowFrame::exposed, Qt::QueuedConnection);
        else if (event->type() == QEvent::Hide)
            deleteLater();
        return false;
    }

private:
    static constexpr int settlePause = 500;

    void exposed()
    {
        if (m_exposed)
            return;
        m_exposed = true;
        if (!x11::managerStatesFrames()) {
            follow(frameOf(m_window));
            deleteLater();
            return;
        }
        framed();
        QTimer::singleShot(settlePause, this, [this] { deleteLater(); });
    }

    void framed()
    {
        if (const std::optional<QMargins> frame = x11::frameExtents(m_window))
            follow(*frame);
    }

    void follow(QMargins frame)
    {
        // A window the manager maximised of its own accord is where the manager keeps it.
        if (frame == m_placedWith || x11::placedByManager(m_window))
            return;
        m_placedWith = frame;
        placeOnScreen(m_window, frame);
    }

    QWidget *m_window;
    QMargins m_placedWith;
    std::unique_ptr<QObject> m_watch;
    bool m_exposed = false;
};

} // namespace

void setDialogBorder(QWidget *window)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
}

void prepareCentring(QWidget *window)
{
    x11::awaitFrameExtents(window);
}

QMargins expectedFrame(QWidget *window)
{
    if (const std::optional<QMargins> stated = x11::awaitFrameExtents(window))
        return *stated;
    QMargins frame;
    for (const QWindow *other : QGuiApplication::topLevelWindows()) {
        const QMargins margins = other->frameMargins();
        if (margins.isNull() || other == window->windowHandle())
            continue;
        if (other->isVisible())
            return margins;
        frame = margins;
    }
    return frame;
}

void centreOnScreen(QWidget *window)
{
    const QMargins frame = frameNow(window);
    placeOnScreen(window, frame);
    if (window->windowHandle())
        new FollowFrame(window, frame);
}

void placeAndFocus(QWidget *window, QWidget *focus)
{
    centreOnScreen(window);
    if (focus)
        focus->setFocus(Qt::TabFocusReason);
}

QChar acceleratorOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1];
        ++i;
    }
    return {};
}

QChar acceleratorLetter(const QKeyEvent *key)
{
    if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
        return QChar(u'a' + (key->key() - Qt::Key_A));
    const QString typed = key->text();
    if (typed.size() == 1 && typed[0].isLetterOrNumber())
        return typed[0];
    return {};
}

} // namespace platform
