#pragma once
// What keeps a message that comes up while the user types elsewhere from being dismissed
// unseen.

#include <QObject>
#include <QTimer>

#include <functional>
#include <limits>

class QWidget;

namespace platform {

// Holds back every key pressed in a window, and every press on one of its buttons, from the
// moment the window is on the screen until it has been there for a second and nothing has
// been pressed in it for half a second, timed on the elapsed-time clock. What it holds back
// counts as the user's input, so a user who keeps typing keeps the guard up; the first key
// or press after the guard has gone down goes through. Presses elsewhere in the window (on a
// scroll bar) do what they do, and count as input as well.
class InputGuard : public QObject {
public:
    // `down` runs once, as the guard goes down.
    InputGuard(QWidget *window, std::function<void()> down);
    ~InputGuard() override;

    bool isUp() const { return m_up; }
    // The window is on the screen from now on (it has been drawn there); only the first call
    // counts.
    void onScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool check();

    QWidget *m_window;
    std::function<void()> m_down;
    QTimer m_timer;
    qint64 m_onScreenSince = -1;                                  // elapsed-time clock
    qint64 m_lastInput = std::numeric_limits<qint64>::min() / 2; // elapsed-time clock; never
    bool m_up = true;
};

} // namespace platform
