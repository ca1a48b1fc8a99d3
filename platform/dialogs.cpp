#include "platform/dialogs.h"

#include "platform/application.h"
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

constexpr int iconSize = 32;
// Measuring and drawing share these, so that the text wraps where it was measured.
constexpr int textFlags = Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextShowMnemonic;

struct ButtonDefinition {
    QStringView name;
    QStringView caption;
    TModalResult result; // mrNone: the button does not close the dialog
};

constexpr std::array<ButtonDefinition, dialogButtonCount> buttonDefinitions = {{
    {u"dbYes", u"&Yes", mrYes},
    {u"dbNo", u"&No", mrNo},
    {u"dbOK", u"OK", mrOk},
    {u"dbCancel", u"Cancel", mrCancel},
    {u"dbAbort", u"&Abort", mrAbort},
    {u"dbRetry", u"&Retry", mrRetry},
    {u"dbIgnore", u"&Ignore", mrIgnore},
    {u"dbAll", u"&All", mrAll},
    {u"dbNoToAll", u"N&o to All", mrNoToAll},
    {u"dbYesToAll", u"Y&es to All", mrYesToAll},
    {u"dbHelp", u"&Help", mrNone},
}};

// Esc presses the first of these the dialog has.
constexpr std::array<TDialogButton, 3> cancelPreference = {dbCancel, dbNo, dbOK};

// How a kind looks: its title and its icon; the custom kind has the application's title
// and no icon.
struct KindLook {
    QString title;
    QString icon;
};

KindLook lookOf(TMessageKind kind)
{
    switch (kind) {
    case mkWarning:
        return {u"Warning"_s, u":/icons/warning.xpm"_s};
    case mkError:
        return {u"Error"_s, u":/icons/error.xpm"_s};
    case mkInformation:
        return {u"Information"_s, u":/icons/information.xpm"_s};
    case mkConfirmation:
        return {u"Confirm"_s, u":/icons/confirmation.xpm"_s};
    case mkCustom:
        break;
    }
    const Application *application = Application::instance();
    return {application ? application->title() : QString(), {}};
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

// The text as drawn with the mnemonic rule: "&x" shows x, "&&" shows "&".
QString withoutAccelerator(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size())
            break;
        result += text[i];
    }
    return result;
}

// A label that never takes its text for markup and draws "&x" with x underlined. Being a
// QLabel keeps the accessible role screen readers expect of a static text; Qt strips the
// "&" from a label's accessible name only when it has a buddy, so the name is set here.
class MessageText : public QLabel {
public:
    explicit MessageText(const QString &text, QWidget *parent)
        : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setText(text);
        setAccessibleName(withoutAccelerator(text));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(rect(), textFlags | Qt::AlignLeft | Qt::AlignTop, text());
    }
};

class MessageDialog : public QDialog {
public:
    MessageDialog(const QString &text, const QString &title, TMessageKind iconKind, TDialogButtons buttons)
    {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint);
        setWindowModality(Qt::ApplicationModal);
        setWindowTitle(title);
        setFont(QApplication::font());
        layOut(normaliseLineBreaks(text), iconKind, buttons);
    }

    void reject() override { done(mrCancel); }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)))
            return true;
        return QDialog::event(event);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            return handleKey(static_cast<QKeyEvent *>(event));
        return false;
    }

    // QDialog's own handling would reject on Esc and press a default button of its choice.
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }

    void showEvent(QShowEvent *event) override
    {
        if (!m_shownOnce && !event->spontaneous()) {
            m_shownOnce = true;
            centreOnScreen(this);
            if (!m_buttons.isEmpty())
                m_buttons.front()->setFocus(Qt::TabFocusReason);
        }
        QDialog::showEvent(event);
    }

    // The close box and Alt+F4 cancel, whatever buttons the dialog has.
    void closeEvent(QCloseEvent *event) override
    {
        event->accept();
        done(mrCancel);
    }

private:
    void layOut(const QString &text, TMessageKind iconKind, TDialogButtons buttons)
    {
        const QFontMetrics metrics(font());
        QString alphabet;
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            alphabet += QChar(c);
        for (char16_t c = u'a'; c <= u'z'; ++c)
            alphabet += QChar(c);
        const int w = metrics.horizontalAdvance(alphabet) / int(alphabet.size());
        const int h = metrics.height();
        const auto scaled = [](int unit, double factor) { return int(std::lround(unit * factor)); };
        const int hMargin = scaled(w, 2);
        const int vMargin = scaled(h, 1);
        const int iconGap = scaled(w, 2.5);
        const int buttonsGap = scaled(h, 1.25);
        const int buttonWidth = scaled(w, 12.5);
        const int buttonHeight = scaled(h, 1.75);
        const int buttonSpacing = scaled(w, 1);

        QSize textSize(0, 0);
        if (!text.isEmpty()) {
            const int wrapWidth = QGuiApplication::primaryScreen()->geometry().width() / 2;
            textSize = metrics.boundingRect(QRect(0, 0, wrapWidth, 0), textFlags, text).size();
        }
        const bool hasIcon = iconKind != mkCustom;
        const int bandWidth = textSize.width() + (hasIcon ? iconSize + iconGap : 0);
        const int bandHeight = hasIcon ? std::max(textSize.height(), iconSize) : textSize.height();

        std::array<QPushButton *, dialogButtonCount> created = {};
        for (int i = 0; i < dialogButtonCount; ++i) {
            if (buttons.contains(TDialogButton(i)))
                m_buttons << (created[i] = createButton(TDialogButton(i)));
        }
        for (const TDialogButton preferred : cancelPreference) {
            if ((m_cancel = created[preferred]))
                break;
        }
        const int count = int(m_buttons.size());
        const int rowWidth = count ? count * buttonWidth + (count - 1) * buttonSpacing : 0;

        const int clientWidth = std::max(bandWidth, rowWidth) + 2 * hMargin;
        const int clientHeight = bandHeight + buttonHeight + buttonsGap + 2 * vMargin;
        setFixedSize(clientWidth, clientHeight);

        if (hasIcon) {
            auto *icon = new QLabel(this);
            icon->setObjectName(u"icon"_s);
            const KindLook look = lookOf(iconKind);
            icon->setPixmap(QPixmap(look.icon));
            // A screen reader names the kind by its picture, as a sighted user reads it.
            icon->setAccessibleName(look.title);
            icon->setGeometry(hMargin, vMargin, iconSize, iconSize);
        }
        auto *message = new MessageText(text, this);
        message->setObjectName(u"message"_s);
        message->setGeometry(bandWidth - textSize.width() + hMargin, vMargin, textSize.width(), textSize.height());

        int left = (clientWidth - rowWidth) / 2;
        const int top = bandHeight + vMargin + buttonsGap;
        for (QPushButton *button : std::as_const(m_buttons)) {
            button->setGeometry(left, top, buttonWidth, buttonHeight);
            left += buttonWidth + buttonSpacing;
        }
    }

    QPushButton *createButton(TDialogButton button)
    {
        const ButtonDefinition &definition = buttonDefinitions[button];
        auto *push = new QPushButton(definition.caption.toString(), this);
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
            if (ctrlOrAlt)
                return false;
            moveFocus(-1);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            if (ctrlOrAlt)
                return false;
            moveFocus(-1);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            if (ctrlOrAlt)
                return false;
            moveFocus(1);
            return true;
        default:
            break;
        }
        if (mods & Qt::ControlModifier)
            return false;
        QChar letter;
        if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            letter = QChar(u'a' + (key->key() - Qt::Key_A));
        else if (const QString typed = key->text(); typed.size() == 1 && typed[0].isLetterOrNumber())
            letter = typed[0];
        if (letter.isNull())
            return false;
        for (QPushButton *button : std::as_const(m_buttons)) {
            if (acceleratorOf(button->text()).toCaseFolded() == letter.toCaseFolded()) {
                button->click();
                return true;
            }
        }
        return false;
    }

    QPushButton *focusedButton() const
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

    QList<QPushButton *> m_buttons; // layout order
    QPushButton *m_cancel = nullptr;
    bool m_shownOnce = false;
};

TModalResult execute(const QString &text, const QString &title, TMessageKind iconKind, TDialogButtons buttons)
{
    Application *application = Application::instance();
    if (application && application->terminated())
        return mrCancel;
    MessageDialog dialog(text, title, iconKind, buttons);
    if (application)
        QObject::connect(application, &Application::terminationRequested, &dialog,
                         [&dialog] { dialog.done(mrCancel); });
    return TModalResult(dialog.exec());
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

QString buttonCaption(TDialogButton button)
{
    return buttonDefinitions[button].caption.toString();
}

} // namespace platform
