/*
 * Hands a target to the replacement opener all callers share, or, while that is empty, to the
 * desktop under the session's own environment.
 */
#include "platform/lifetime/shell.h"

#include "platform/lifetime/runtime.h"

#include <QDesktopServices>

namespace platform::shell {
namespace {

Opener &activeOpener()
{
    static Opener opener;
    return opener;
}

} // namespace

void open(const QUrl &target)
{
    if (const Opener &opener = activeOpener())
        opener(target);
    else
        runtime::withSessionEnvironment([&] { QDesktopServices::openUrl(target); });
}

// Keeps the opener it displaces for the destructor to put back, so nested scopes must end in
// reverse order.
ScopedOpener::ScopedOpener(Opener opener)
    : m_previous(std::exchange(activeOpener(), std::move(opener)))
{
}

ScopedOpener::~ScopedOpener()
{
    activeOpener() = std::move(m_previous);
}

} // namespace platform::shell
