#pragma once
// A failure before the event loop runs; the program's entry reports it on one line and
// exits with 1.

#include <stdexcept>

namespace platform {

class StartupError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace platform
