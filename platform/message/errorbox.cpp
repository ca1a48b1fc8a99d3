/*
 * Turns a std::exception escaping a handler into a modal box; anything else thrown passes through
 * guard.
 */
#include "platform/message/errorbox.h"

#include "platform/message/dialogs.h"
#include "platform/windows/program.h"

namespace platform {

void showError(const std::exception &error)
{
    QString text = QString::fromLocal8Bit(error.what());
    // Compared by character code: letters and digits come after the full stop and gain one, "!"
    // and ")" do not.
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    showMessage(text, program::title(), mkError, {dbOK});
}

void guard(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        showError(error);
    }
}

} // namespace platform
