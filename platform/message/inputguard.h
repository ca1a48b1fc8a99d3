#pragma once
// What keeps a message that comes up while the user is busy elsewhere from being dismissed
// by keys and clicks that were never meant for it.

#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>

class QKeyEvent;
class QWidget;

namespace platform {

// Holds back every key pressed in a window, and every press on one of its buttons, for the
// first second the window is on the screen, timed on the elapsed-time clock: the user may
// be pressing just where it appears. After that second every fresh press counts, however
// soon it follows the last one; nothing the user does makes the second longer. A key that
// was already down when the window came up or took the keyboard, or that went down during
// that second, never counts: neither its auto-repeat nor its release does anything, until
// it has been let go. So does the release of a mouse button pressed during that second.
// Presses elsewhere in the window (on a scroll bar) do what they do at any time.
class InputGuard : public QObject {
public:
    // `settled` runs once, as the first second ends.
    InputGuard(QWidget *window, std::function<void()> settled);
    ~InputGuard() override;

    // The window is on the screen from now on (it has been drawn there); only the first call
    // counts.
    void onScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool settling();
    bool holdsBack(QKeyEvent *key);
    void noteKeysDown();

    QWidget *m_window;
    std::function<void()> m_settled;
    QTimer m_timer;
    qint64 m_onScreenSince = -1; // elapsed-time clock
    bool m_settling = true;
    QSet<quint32> m_staleKeys;   // keys down before they could be meant for the window
    Qt::MouseButtons m_staleButtons;
};

} // namespace platform
