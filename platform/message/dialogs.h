#pragma once
// The standard message dialog: a text with one of the message kinds and a set of dialog
// buttons, laid out from the message font and shown modally.

#include "platform/windows/window.h"

#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <memory>

namespace platform {

enum TMessageKind : quint8 { mkWarning, mkError, mkInformation, mkConfirmation, mkCustom };

// In layout order; the ordinal is the button's bit in TDialogButtons.
enum TDialogButton : quint8 {
    dbYes, dbNo, dbOK, dbCancel, dbAbort, dbRetry, dbIgnore, dbAll, dbNoToAll, dbYesToAll, dbHelp
};
constexpr int dialogButtonCount = dbHelp + 1;

// A set of dialog buttons held as bits 0 to 10 of a 16-bit value.
class TDialogButtons {
public:
    constexpr TDialogButtons() = default;
    constexpr TDialogButtons(std::initializer_list<TDialogButton> buttons)
    {
        for (const TDialogButton button : buttons)
            m_bits |= bit(button);
    }
    static constexpr TDialogButtons fromValue(quint16 value)
    {
        TDialogButtons set;
        set.m_bits = value & ((1u << dialogButtonCount) - 1);
        return set;
    }
    constexpr quint16 value() const { return m_bits; }
    constexpr bool contains(TDialogButton button) const { return m_bits & bit(button); }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr TDialogButtons &operator+=(TDialogButton button)
    {
        m_bits |= bit(button);
        return *this;
    }
    friend constexpr bool operator==(TDialogButtons, TDialogButtons) = default;

private:
    static constexpr quint16 bit(TDialogButton button) { return quint16(1u << button); }
    quint16 m_bits = 0;
};


// Shows the message dialog with the kind's title and icon and returns the modal result of
// the button that closed it. The text is plain: only "&" marks an underlined letter.
TModalResult MessageDlg(const QString &text, TMessageKind kind, TDialogButtons buttons, int helpContext);
// The same dialog under a title of the caller's, with the icon of a kind.
TModalResult showMessage(const QString &text, const QString &title, TMessageKind icon, TDialogButtons buttons);

// The title a kind gives the dialog; the custom kind takes the program's title.
QString messageTitle(TMessageKind kind);

// Every message dialog copies itself on Ctrl+C: title, text and button captions, each
// block between lines of dashes, as message boxes on other desktops do.

class MessageDialog;

// The message as it is delivered. It is built ahead of the moment it falls due, so that
// showing it then costs next to nothing. It comes up above every other window. While the
// user works in another program's window it leaves them the keyboard and asks for attention
// instead; otherwise it takes the keyboard. Either way it is deaf to keys and to clicks on
// its buttons for its first second on the screen, and to any key already down by then until
// that key is let go, so that typing meant for another window never dismisses it unseen. Its
// close box works at any moment. A screen reader user hears it once: as it comes up without
// the keyboard, or should a key cut short what the screen reader reads as it becomes active,
// it is announced once the user's input pauses.
class DeliveredMessage {
public:
    DeliveredMessage(const QString &text, TMessageKind kind, TDialogButtons buttons, int helpContext);
    ~DeliveredMessage();
    // Shows it modally and returns the modal result, as MessageDlg does.
    TModalResult showModal();

private:
    std::unique_ptr<MessageDialog> m_dialog;
};

} // namespace platform
