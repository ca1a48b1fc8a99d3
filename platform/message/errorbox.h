#pragma once
// The error box: what a handler of the program's windows shows of an error it raises.

#include <exception>
#include <functional>

namespace platform {

// The error's text with the full-stop rule, under the program's title, with the error icon
// and an OK button.
void showError(const std::exception &error);
// Runs a handler; an error it raises goes to the error box.
void guard(const std::function<void()> &handler);

} // namespace platform
