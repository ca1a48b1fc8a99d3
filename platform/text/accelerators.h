#pragma once
// Accelerators: the "&" rule of captions and of the message text, and the key presses that
// choose a captioned button by its letter.

#include <QAbstractButton>
#include <QChar>
#include <QList>
#include <QString>

#include <vector>

class QKeyEvent;

namespace platform {

// A text as drawn under the "&" rule of Qt's own mnemonic drawing: "&x" shows x underlined,
// "&&" shows one "&", and a last "&" shows nothing.
struct MarkedText {
    QString shown;                 // the text without the "&" that mark letters
    std::vector<qsizetype> marked; // where the marked letters stand in `shown`, ascending
};
MarkedText markedText(const QString &text);
// The caption as drawn: without the "&" that mark letters.
QString withoutAccelerators(const QString &caption);
// The first marked letter of a caption, or a null QChar.
QChar acceleratorOf(const QString &caption);

// The letter a key press is for an accelerator: A to Z by the key whatever the keyboard
// layout writes, else a letter or digit it types; a null QChar for any other key.
QChar acceleratorLetter(const QKeyEvent *key);
// Whether an enabled, visible button's caption has the letter as its accelerator, case aside.
bool takesAccelerator(const QAbstractButton *button, QChar letter);
// The first of the buttons, in their order, that takes the letter; null where none does.
template <class Button>
Button *acceleratedButton(const QList<Button *> &buttons, QChar letter)
{
    for (Button *button : buttons)
        if (takesAccelerator(button, letter))
            return button;
    return nullptr;
}

} // namespace platform
