#include "platform/message/dialogs.h"

#include "platform/base/clock.h"
#include "platform/message/inputguard.h"
#include "platform/message/messagelayout.h"
#include "platform/text/accelerators.h"
#include "platform/windows/pictures.h"
#include "platform/windows/program.h"
#include "platform/text/textflow.h"
#include "platform/x11/display.h"
#include "platform/x11/windowstate.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

// A user who has touched neither the keyboard nor the pointer for this long is not in the
// middle of typing, and the delivered message may take the keyboard from another window:
// the time Windows gives a program in the background before it may take the foreground (its
// default foreground lock timeout). GNOME and KDE never let such a window take it.
constexpr qint64 idleBeforeTakingKeyboard = 200'000;

struct ButtonDefinition {
    QStringView name;
    const char *caption; // to be translated
    TModalResult result; // mrNone: the button does not close the dialog
};

constexpr std::array<ButtonDefinition, dialogButtonCount> buttonDefinitions = {{
    {u"dbYes", QT_TRANSLATE_NOOP("MessageDialog", "&Yes"), mrYes},
    {u"dbNo", QT_TRANSLATE_NOOP("MessageDialog", "&No"), mrNo},
    {u"dbOK", QT_TRANSLATE_NOOP("MessageDialog", "OK"), mrOk},
    {u"dbCancel", QT_TRANSLATE_NOOP("MessageDialog", "Cancel"), mrCancel},
    {u"dbAbort", QT_TRANSLATE_NOOP("MessageDialog", "&Abort"), mrAbort},
    {u"dbRetry", QT_TRANSLATE_NOOP("MessageDialog", "&Retry"), mrRetry},
    {u"dbIgnore", QT_TRANSLATE_NOOP("MessageDialog", "&Ignore"), mrIgnore},
    {u"dbAll", QT_TRANSLATE_NOOP("MessageDialog", "&All"), mrAll},
    {u"dbNoToAll", QT_TRANSLATE_NOOP("MessageDialog", "N&o to All"), mrNoToAll},
    {u"dbYesToAll", QT_TRANSLATE_NOOP("MessageDialog", "Y&es to All"), mrYesToAll},
    {u"dbHelp", QT_TRANSLATE_NOOP("MessageDialog", "&Help"), mrNone},
}};

// Esc presses the first of these the dialog has.
constexpr std::array<TDialogButton, 3> cancelPreference = {dbCancel, dbNo, dbOK};

// How a kind looks: its title and its icon; the custom kind has the program's title
// and no icon.
struct KindLook {
    QString title;
    QString icon;
};

KindLook lookOf(TMessageKind kind)
{
    switch (kind) {
    case mkWarning:
        return {QCoreApplication::translate("MessageDialog", "Warning"), u"warning"_s};
    case mkError:
        return {QCoreApplication::translate("MessageDialog", "Error"), u"error"_s};
    case mkInformation:
        return {QCoreApplication::translate("MessageDialog", "Information"), u"information"_s};
    case mkConfirmation:
        return {QCoreApplication::translate("MessageDialog", "Confirm"), u"confirmation"_s};
    case mkCustom:
        break;
    }
    return {program::title(), {}};
}

// Callers pass CR LF (the memo), LF CR (the help text) and lone CRs; each pair or lone
// character is one line break, and Qt's text layout only knows LF.
QString normaliseLineBreaks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            result += c;
            continue;
        }
        result += u'\n';
        const QChar partner = c == u'\r' ? u'\n' : u'\r';
        if (i + 1 < text.size() && text[i + 1] == partner)
            ++i;
    }
    return result;
}

// The text block: a label that never takes its text for markup and draws "&x" with x
// underlined. Being a QLabel keeps the accessible role screen readers expect of a static text;
// Qt strips the "&" from a label's accessible name only when it has a buddy, so the name is
// set here. It draws the lines of its flow from a scroll position of its own, which a scroll
// bar beside it moves when the text is taller than the block; it takes neither the focus nor
// keys, so that the keyboard stays with the buttons.
class MessageText : public QLabel {
public:
    explicit MessageText(const QString &text, QWidget *parent)
        : QLabel(parent)
        , m_flow(text, font())
    {
        setTextFormat(Qt::PlainText);
        setText(text);
        setAccessibleName(m_flow.text());
        m_flow.setRightToLeft(isRightToLeft());
    }

    TextFlow &flow() { return m_flow; }
    const TextFlow &flow() const { return m_flow; }

    void scrollWith(QScrollBar *bar)
    {
        m_bar = bar;
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(m_flow.lineHeight());
        connect(bar, &QScrollBar::valueChanged, this, [this](int top) {
            m_top = top;
            update();
        });
        layOutShown();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        layOutShown();
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const QRect area = event->rect();
        m_flow.draw(&painter, QPointF(0, area.top()), m_top + area.top(), area.height(), width());
    }

    void wheelEvent(QWheelEvent *event) override
    {
        if (m_bar)
            QCoreApplication::sendEvent(m_bar, event);
        else
            QLabel::wheelEvent(event);
    }

private:
    // Lays out what is shown; the lines found replace estimates, and the bar's range follows.
    void layOutShown()
    {
        m_flow.layOut(m_top, height());
        if (!m_bar)
            return;
        const qint64 range = std::clamp<qint64>(m_flow.height() - height(), 0, std::numeric_limits<int>::max());
        const QSignalBlocker blocker(m_bar);
        m_bar->setRange(0, int(range));
        m_bar->setPageStep(height());
        m_top = m_bar->value();
    }

    TextFlow m_flow;
    QScrollBar *m_bar = nullptr;
    int m_top = 0;
};

// The text height of a font at 96 pixels per inch, by which the dialog's pictures and least
// width scale as its other measures do with its font.
int textHeightAt96(QFont font, int dpi)
{
    if (dpi != 96 && font.pointSizeF() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * 96 / 72))));
    return QFontMetrics(font).height();
}

// A dialog button that can look out of use while it keeps the focus: the guarded message's
// buttons show that they take no input yet, and a screen reader still names the focused one.
class DialogButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    void setDrawnDisabled(bool drawnDisabled)
    {
        m_drawnDisabled = drawnDisabled;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        if (m_drawnDisabled) {
            option.state &= ~(QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_HasFocus);
            option.features &= ~QStyleOptionButton::DefaultButton;
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        painter.drawControl(QStyle::CE_PushButton, option);
    }

private:
    bool m_drawnDisabled = false;
};

QAccessibleInterface *accessibleMessage(const QString &className, QObject *object);

class Announcement;

} // namespace

class MessageDialog : public QDialog {
public:
    // How the dialog meets the user: shown because they asked for it (a preview, the help, an
    // error), or delivered when it falls due, perhaps while they work in another window.
    enum class Arrival { Requested, Delivered };

    MessageDialog(const QString &text, const QString &title, TMessageKind iconKind, TDialogButtons buttons,
                  Arrival arrival = Arrival::Requested)
        : m_arrival(arrival)
    {
        static const bool factoryInstalled = [] {
            QAccessible::installFactory(accessibleMessage);
            return true;
        }();
        Q_UNUSED(factoryInstalled);
        setDialogBorder(this);
        // A reminder is not hidden by another window, not even one kept above the others.
        if (arrival == Arrival::Delivered)
            setWindowFlag(Qt::WindowStaysOnTopHint);
        if (arrival == Arrival::Requested)
            setWindowModality(Qt::ApplicationModal);
        setWindowTitle(title);
        setFont(QApplication::font());
        layOut(normaliseLineBreaks(text), iconKind, buttons);
        if (arrival == Arrival::Delivered)
            guardInput();
    }

    void reject() override { done(mrCancel); }

    // The text as the dialog shows it: one LF per line break, "&" applied.
    const QString &shownText() const { return m_message->flow().text(); }

    // Comes up in front of every window without taking the keyboard from the one the user
    // types in, and asks for attention instead, until a click, the taskbar entry or the
    // window manager's own switching brings it the keyboard.
    void comeUpWithoutKeyboard()
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Window managers hand a new window the keyboard unless it says that it takes none;
        // it takes it again once it is on the screen, for when the user brings it forward.
        x11::acceptFocus(this, false);
    }

    // From now on the dialog sees to it that a screen reader user hears it once it is up,
    // also when a key cuts short what the screen reader reads as it becomes active.
    void readOutUntilHeard();
    // Has a screen reader read out the dialog that is up without being the active window,
    // once the user's input pauses.
    void announceInactive();

    // Title, text and captions between lines of dashes, captions three spaces apart.
    QString clipboardText() const
    {
        const QString rule = QString(27, u'-') + u'\n';
        QString captions;
        for (const QPushButton *button : m_buttons)
            captions += withoutAccelerators(button->text()) + u"   "_s;
        return rule + windowTitle() + u'\n' + rule + shownText() + u'\n' + rule + captions + u'\n' + rule;
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)))
            return true;
        // Once the user has had the message and turned to another window, where it stands is
        // theirs to choose.
        if (event->type() == QEvent::WindowActivate) {
            activated();
            m_beenActive = true;
        } else if (event->type() == QEvent::WindowDeactivate && m_beenActive) {
            m_onTop.reset();
        }
        return QDialog::event(event);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && std::find(m_buttons.begin(), m_buttons.end(), watched) != m_buttons.end())
            return handleKey(static_cast<QKeyEvent *>(event));
        return false;
    }

    void paintEvent(QPaintEvent *event) override
    {
        QDialog::paintEvent(event);
        // Drawn on a visible window: the message is on the screen from here on.
        if (isVisible() && !std::exchange(m_drawnOnScreen, true))
            cameOnScreen();
    }

    // QDialog's own handling would reject on Esc and press a default button of its choice.
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }

    void showEvent(QShowEvent *event) override
    {
        if (!event->spontaneous() && !std::exchange(m_shownOnce, true)) {
            placeAndFocus(this, m_buttons.isEmpty() ? nullptr : m_buttons.front());
            if (m_arrival == Arrival::Delivered)
                m_onTop = x11::keepOnTop(this);
        }
        QDialog::showEvent(event);
        if (!event->spontaneous()) {
            // Where the platform announces alerts, this is the cue. On AT-SPI (which passes
            // no such event on) the alert role does it: Orca speaks an alert's title, text
            // and focused button as its window is activated; a window that is not activated
            // needs an announcement of its own (announceInactive).
            QAccessibleEvent alert(this, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
        }
    }

    // The close box and Alt+F4 cancel, whatever buttons the dialog has.
    void closeEvent(QCloseEvent *event) override
    {
        event->accept();
        done(mrCancel);
    }

private:
    void cameOnScreen()
    {
        if (m_guard)
            m_guard->onScreen();
        if (testAttribute(Qt::WA_ShowWithoutActivating)) {
            x11::acceptFocus(this, true);
            QApplication::alert(this);
        }
    }

    // The delivered message holds back input from its first appearance on the screen until
    // the user can have seen it; its buttons look out of use meanwhile, and the leftmost has
    // the focus once they take input.
    void guardInput()
    {
        setButtonsDrawnDisabled(true);
        m_guard = std::make_unique<InputGuard>(this, [this] {
            setButtonsDrawnDisabled(false);
            if (!m_buttons.isEmpty())
                m_buttons.front()->setFocus(Qt::OtherFocusReason);
        });
    }

    void activated();

    void setButtonsDrawnDisabled(bool drawnDisabled)
    {
        for (DialogButton *button : std::as_const(m_buttons))
            button->setDrawnDisabled(drawnDisabled);
    }

    // Lays the dialog out by its plan (messagelayout.h): the font first, for the room the
    // screen gives it, then where its parts go in that font.
    void layOut(const QString &text, TMessageKind iconKind, TDialogButtons buttons)
    {
        const bool hasIcon = iconKind != mkCustom;
        const QScreen *screen = QGuiApplication::primaryScreen();
        messagelayout::Screen room;
        room.textHeightAt96 = textHeightAt96(font(), logicalDpiY());
        room.room = roomOnScreen(this);
        room.wrapWidth = screen->geometry().width() / 2;
        room.scrollBarWidth = QScrollBar(Qt::Vertical).sizeHint().width();
        room.rightToLeft = isRightToLeft();

        std::array<DialogButton *, dialogButtonCount> created = {};
        QStringList captions;
        for (int i = 0; i < dialogButtonCount; ++i) {
            if (buttons.contains(TDialogButton(i))) {
                m_buttons << (created[i] = createButton(TDialogButton(i)));
                captions << m_buttons.back()->text();
            }
        }
        for (const TDialogButton preferred : cancelPreference) {
            if ((m_cancel = created[preferred]))
                break;
        }
        if (const QFont fitted = messagelayout::fittedFont(font(), captions, hasIcon, room); fitted != font())
            setFont(fitted);

        QLabel *icon = nullptr;
        const KindLook look = lookOf(iconKind);
        if (hasIcon) {
            icon = new QLabel(this);
            icon->setObjectName(u"icon"_s);
            // A screen reader names the kind by its picture, as a sighted user reads it.
            icon->setAccessibleName(look.title);
        }
        auto *message = m_message = new MessageText(text, this);
        message->setObjectName(u"message"_s);
        const messagelayout::Plan plan =
            messagelayout::plan(text.isEmpty() ? nullptr : &message->flow(), hasIcon, captions, font(), room);

        setFixedSize(plan.client);
        if (icon) {
            icon->setPixmap(picture(look.icon, plan.icon.size()));
            icon->setGeometry(plan.icon);
        }
        message->setGeometry(plan.text);
        if (plan.scrolls) {
            auto *bar = new QScrollBar(Qt::Vertical, this);
            bar->setGeometry(plan.scrollBar);
            message->scrollWith(bar);
            m_textBar = bar;
        }
        for (qsizetype i = 0; i < m_buttons.size(); ++i)
            m_buttons[i]->setGeometry(plan.buttons[i]);
    }

    DialogButton *createButton(TDialogButton button)
    {
        const ButtonDefinition &definition = buttonDefinitions[button];
        auto *push = new DialogButton(QCoreApplication::translate("MessageDialog", definition.caption), this);
        push->setObjectName(definition.name.toString());
        // Accelerators are resolved in layout order below; Qt's mnemonics would cycle the
        // focus through buttons that share a letter instead of pressing the first.
        push->setShortcut({});
        push->setAutoDefault(true);
        push->installEventFilter(this);
        // Help has no help file to open, so it has no effect and leaves the dialog open.
        if (const TModalResult result = definition.result; result != mrNone)
            connect(push, &QPushButton::clicked, this, [this, result] { done(result); });
        return push;
    }

    bool handleKey(QKeyEvent *key)
    {
        if (key->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(clipboardText());
            return true;
        }
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        const bool ctrlOrAlt = mods & (Qt::ControlModifier | Qt::AltModifier);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Swallowed with a modifier too: QPushButton would click on any Enter.
            if (mods == Qt::NoModifier)
                if (QPushButton *focused = focusedButton())
                    focused->click();
            return true;
        case Qt::Key_Escape:
            if (mods == Qt::NoModifier && m_cancel)
                m_cancel->click();
            return true;
        case Qt::Key_Tab:
            if (ctrlOrAlt)
                return false;
            moveFocus(mods & Qt::ShiftModifier ? -1 : 1);
            return true;
        case Qt::Key_Backtab:
        case Qt::Key_Up:
            if (ctrlOrAlt)
                return false;
            moveFocus(-1);
            return true;
        case Qt::Key_Down:
            if (ctrlOrAlt)
                return false;
            moveFocus(1);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            // To the button on that side of the screen, in a mirrored dialog too.
            if (ctrlOrAlt)
                return false;
            moveFocus((key->key() == Qt::Key_Right) == isLeftToRight() ? 1 : -1);
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // A text taller than the dialog scrolls a page; the focus stays on its button.
            if (!m_textBar || ctrlOrAlt)
                return false;
            m_textBar->triggerAction(key->key() == Qt::Key_PageUp ? QAbstractSlider::SliderPageStepSub
                                                                  : QAbstractSlider::SliderPageStepAdd);
            return true;
        default:
            break;
        }
        if (mods & Qt::ControlModifier)
            return false;
        const QChar letter = acceleratorLetter(key);
        if (letter.isNull())
            return false;
        DialogButton *button = acceleratedButton(m_buttons, letter);
        if (button)
            button->click();
        return button;
    }

    DialogButton *focusedButton() const
    {
        const auto found = std::find(m_buttons.begin(), m_buttons.end(), focusWidget());
        return found == m_buttons.end() ? nullptr : *found;
    }

    void moveFocus(int step)
    {
        if (m_buttons.isEmpty())
            return;
        const qsizetype count = m_buttons.size();
        const qsizetype current = m_buttons.indexOf(focusedButton());
        const qsizetype next = current < 0 ? 0 : (current + step + count) % count;
        m_buttons[next]->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }

    QList<DialogButton *> m_buttons; // layout order
    QPushButton *m_cancel = nullptr;
    QScrollBar *m_textBar = nullptr;
    MessageText *m_message = nullptr;
    const Arrival m_arrival;
    bool m_shownOnce = false;
    bool m_drawnOnScreen = false;
    bool m_beenActive = false;
    std::unique_ptr<InputGuard> m_guard; // the delivered message's
    std::unique_ptr<QObject> m_onTop;    // the delivered message's, until the user moves on
    Announcement *m_announcement = nullptr; // the delivered message's
};

namespace {

// A message box is an alert to assistive technology. A screen reader reads an alert's
// title, the labels inside it (the text) and then its description, so it has none: a
// description repeating the text would have the text read twice.
class AccessibleMessage : public QAccessibleWidget {
public:
    explicit AccessibleMessage(MessageDialog *dialog)
        : QAccessibleWidget(dialog, QAccessible::AlertMessage)
    {
    }
};

// The dialog read out by a screen reader while the user may not have heard it, as a
// notification: on AT-SPI a notification that shows is what Orca speaks whichever window is
// active ("notification", its name, its description), where it reads out other windows only
// as they become active. Its name is the title, which names the kind, its description the
// text. The dialog's accessible tree does not list it, so that reading the dialog out never
// reads the text twice.
//
// It is said once the user's input (on any window: the display's idle time) has paused for a
// second, since each key press stops the screen reader's speech. A reading that a key cuts
// short (pressed before it could have been said to its end) is said again at the next pause,
// three times at most; a reading of the window as it becomes active is watched alike. While
// the dialog is active, the keys pressed in it are those that count (not the release of the
// key that brought it up); while it is not, any input on the display.
class Announcement : public QObject {
public:
    explicit Announcement(MessageDialog *dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
        m_timer.setInterval(pollMSecs);
        connect(&m_timer, &QTimer::timeout, this, &Announcement::check);
        // Before the dialog's input guard, which holds keys back from it.
        qApp->installEventFilter(this);
    }

    QString name() const { return m_dialog->windowTitle(); }
    QString description() const { return m_dialog->shownText(); }

    // Says it at the next pause of the user's input.
    void whenInputPauses()
    {
        m_pending = true;
        check();
    }

    // A reading of `characters` has just started: if input cuts it short, it is said again.
    void watchReading(qsizetype characters)
    {
        m_pending = false;
        m_readingSince = clock::elapsedMSecs();
        m_readingUntil = m_readingSince + readingMSecs(characters);
        check();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_dialog)
            m_lastKeyPress = clock::elapsedMSecs();
        return false;
    }

private:
    static constexpr int pollMSecs = 100;
    static constexpr qint64 pauseMSecs = 1000;
    static constexpr int mostSayings = 3;

    // How long a screen reader takes to start and say so many characters, at the 15 a second
    // of Orca's usual voice, as far as a cut can be told from a pause.
    static qint64 readingMSecs(qsizetype characters)
    {
        return std::min<qint64>(400 + characters * 1000 / 15, 15000);
    }

    void check()
    {
        const std::optional<qint64> idle = x11::userIdleMSecs();
        if (!idle) {
            // No way to tell a pause: said at once, and not watched.
            m_timer.stop();
            if (std::exchange(m_pending, false))
                say();
            return;
        }
        const qint64 now = clock::elapsedMSecs();
        if (m_pending) {
            if (*idle >= pauseMSecs && m_dialog->isVisible()) {
                m_pending = false;
                say();
                watchReading(u"notification "_s.size() + name().size() + description().size());
            } else {
                m_timer.start();
            }
            return;
        }
        const qint64 lastInput = m_dialog->isActiveWindow() ? m_lastKeyPress : now - *idle;
        if (lastInput > m_readingSince && lastInput < m_readingUntil && m_sayings < mostSayings) {
            whenInputPauses();
            return;
        }
        if (now < m_readingUntil)
            m_timer.start();
        else
            m_timer.stop();
    }

    void say()
    {
        ++m_sayings;
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    const MessageDialog *m_dialog;
    QTimer m_timer;
    bool m_pending = false;
    qint64 m_readingSince = 0; // elapsed-time clock
    qint64 m_readingUntil = 0;
    qint64 m_lastKeyPress = std::numeric_limits<qint64>::min(); // elapsed-time clock
    int m_sayings = 0;
};

class AccessibleAnnouncement : public QAccessibleObject {
public:
    explicit AccessibleAnnouncement(Announcement *announcement)
        : QAccessibleObject(announcement)
    {
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override
    {
        const auto *announcement = static_cast<const Announcement *>(object());
        switch (t) {
        case QAccessible::Name:
            return announcement->name();
        case QAccessible::Description:
            return announcement->description();
        default:
            return {};
        }
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

QAccessibleInterface *accessibleMessage(const QString &, QObject *object)
{
    if (auto *dialog = dynamic_cast<MessageDialog *>(object))
        return new AccessibleMessage(dialog);
    if (auto *announcement = dynamic_cast<Announcement *>(object))
        return new AccessibleAnnouncement(announcement);
    return nullptr;
}

} // namespace

void MessageDialog::readOutUntilHeard()
{
    if (!m_announcement)
        m_announcement = new Announcement(this);
}

void MessageDialog::announceInactive()
{
    readOutUntilHeard();
    m_announcement->whenInputPauses();
}

// The screen reader reads the window out as it becomes active, the first time: its role, its
// title, its text and its focused button. That reading replaces an announcement still to come.
void MessageDialog::activated()
{
    if (!m_announcement || m_beenActive)
        return;
    const QPushButton *focused = focusedButton();
    m_announcement->watchReading(u"alert "_s.size() + windowTitle().size() + shownText().size() +
                                 (focused ? focused->text().size() + u" push button"_s.size() : 0));
}

namespace {

TModalResult execute(const QString &text, const QString &title, TMessageKind iconKind, TDialogButtons buttons)
{
    MessageDialog dialog(text, title, iconKind, buttons);
    return TModalResult(program::runModal(dialog));
}

} // namespace

TModalResult MessageDlg(const QString &text, TMessageKind kind, TDialogButtons buttons, int helpContext)
{
    // There is no help file for a context to open; Help is shown and does nothing.
    Q_UNUSED(helpContext);
    return execute(text, messageTitle(kind), kind, buttons);
}

TModalResult showMessage(const QString &text, const QString &title, TMessageKind icon, TDialogButtons buttons)
{
    return execute(text, title, icon, buttons);
}

QString messageTitle(TMessageKind kind)
{
    return lookOf(kind).title;
}

DeliveredMessage::DeliveredMessage(const QString &text, TMessageKind kind, TDialogButtons buttons, int helpContext)
    : m_dialog(std::make_unique<MessageDialog>(text, messageTitle(kind), kind, buttons,
                                               MessageDialog::Arrival::Delivered))
{
    Q_UNUSED(helpContext);
    m_dialog->readOutUntilHeard();
    // Its window exists, hidden and with its frame known, before the moment it is needed.
    m_dialog->ensurePolished();
    prepareCentring(m_dialog.get());
}

DeliveredMessage::~DeliveredMessage() = default;

TModalResult DeliveredMessage::showModal()
{
    // Keys a user types into another window stay there: the message takes the keyboard only
    // when nobody else has it, or when the user has left keyboard and pointer alone long
    // enough not to be typing.
    if (x11::keyboardElsewhere() && x11::userIdleMSecs().value_or(0) < idleBeforeTakingKeyboard) {
        m_dialog->comeUpWithoutKeyboard();
        // A screen reader reads out the window that becomes active, which this one does not.
        m_dialog->announceInactive();
    }
    // The program's only window while it is up, so there is nothing for it to block.
    return TModalResult(program::runShown(*m_dialog));
}

} // namespace platform
