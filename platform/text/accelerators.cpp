/*
 * One parse of the "&" rule serves both the shown text and the accelerator lookup, so the two
 * agree on which letter is marked.
 */
#include "platform/text/accelerators.h"

#include <QKeyEvent>

namespace platform {

MarkedText markedText(const QString &text)
{
    MarkedText result;
    result.shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            // Stepping past the "&" first makes a second one plain text: "A&&B &C" shows "A&B C"
            // with index 4 marked.
            if (++i == text.size())
                break;
            if (text[i] != u'&')
                result.marked.push_back(result.shown.size());
        }
        result.shown += text[i];
    }
    return result;
}

QString withoutAccelerators(const QString &caption)
{
    return markedText(caption).shown;
}

QChar acceleratorOf(const QString &caption)
{
    const MarkedText marked = markedText(caption);
    return marked.marked.empty() ? QChar() : marked.shown[marked.marked.front()];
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

bool takesAccelerator(const QAbstractButton *button, QChar letter)
{
    // A null letter equals the null accelerator of an unmarked caption, so callers must rule it
    // out first.
    return button->isEnabled() && button->isVisible()
        && acceleratorOf(button->text()).toCaseFolded() == letter.toCaseFolded();
}

} // namespace platform
