#pragma once
// Opening a mail or web target with the desktop's own handler.

#include <QUrl>

#include <functional>

namespace platform::shell {

// Hands the target to the desktop's URL handler as one URL (never through a command
// line); the result is ignored, and nothing is reported when no program handles it.
void open(const QUrl &target);

using Opener = std::function<void(const QUrl &)>;
// Puts an opener of the caller's in place of the desktop's while it lives (tests only).
class ScopedOpener {
public:
    explicit ScopedOpener(Opener opener);
    ~ScopedOpener();
    ScopedOpener(const ScopedOpener &) = delete;
    ScopedOpener &operator=(const ScopedOpener &) = delete;

private:
    Opener m_previous;
};

} // namespace platform::shell
