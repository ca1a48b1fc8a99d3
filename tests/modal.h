#pragma once
// Acting on a modal window from inside its modal loop, as a user does while it is open, for
// every widget test; and the check that a test left no window of the program open.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

// Runs an action on the next modal window that comes up, or on the delivered message, which
// is the program's only window and so is shown without blocking any other, once it is on
// the screen and active (the program activates its windows itself; the test does not). A
// window the action leaves open is then closed with the result 0, which no button of the
// program gives, so that a failed check can never hang the run. (Qt's QMessageBox autotest
// has its ExecCloseHelper for the same.)
class ModalHelper : public QObject {
public:
    using Action = std::function<void(QDialog *)>;

    // Waits for the next modal window other than `below` (any window when null), or else
    // the next dialog shown that was not on the screen already; several may wait at once,
    // for windows opened one over another.
    void whenShown(Action action, QWidget *below = nullptr)
    {
        m_seen = false;
        QList<QPointer<QWidget>> shownBefore;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shownBefore << window;
        auto poll = std::make_unique<QTimer>();
        QTimer *timer = poll.get();
        connect(timer, &QTimer::timeout, this, [this, timer, below = QPointer<QWidget>(below), shownBefore, action] {
            QPointer<QDialog> dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                for (QWidget *window : QApplication::topLevelWidgets())
                    if (auto *shown = qobject_cast<QDialog *>(window); shown && shown->isVisible() && !shownBefore.contains(shown))
                        dialog = shown;
            }
            if (!dialog || dialog == below || !dialog->isVisible())
                return;
            timer->stop();
            m_seen = true;
            if (QTest::qWaitForWindowActive(dialog))
                action(dialog);
            else
                QTest::qFail("the modal window never became the active one", __FILE__, __LINE__);
            if (dialog && dialog->isVisible())
                dialog->done(0);
        });
        timer->start(10);
        m_polls.push_back(std::move(poll));
    }

    // Whether the window waited for last has come up.
    bool seen() const { return m_seen; }

    // Stops every wait, so that a window that never came cannot act on the next test's.
    void reset()
    {
        m_polls.clear();
        m_seen = false;
    }

private:
    std::vector<std::unique_ptr<QTimer>> m_polls;
    bool m_seen = false;
};

// The titles of the top-level windows on the screen besides `kept`, tooltips aside: what a
// test that closed everything it opened leaves is an empty list.
inline QStringList windowsLeftOpen(const QList<const QWidget *> &kept = {})
{
    QStringList open;
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() != Qt::ToolTip && !kept.contains(window))
            open << window->windowTitle();
    return open;
}
