#pragma once
// The mouse events a window definition gives its controls and Qt has no signals for: a
// move over a control, a click completed on it and a double click on it.

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

namespace platform {

class MouseEvents : public QObject {
public:
    using Handler = std::function<void()>;
    struct Handlers {
        Handler move = {};
        Handler click = {};
        Handler doubleClick = {};
    };

    using QObject::QObject;

    // Runs the handlers given for the control's events. The control's mouse events end
    // there, as they end at a control of the definition: passed on to the window, a move
    // would run the window's own handler as well.
    void attach(QWidget *control, Handlers handlers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QObject *, Handlers> m_handlers;
    QObject *m_pressed = nullptr;
};

} // namespace platform
