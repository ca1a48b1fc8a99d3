#pragma once
// The application-wide screen cursor: while set, it overrides every window's own cursor.

namespace platform::screen {

enum TCursor { crDefault = 0, crHandPoint = -21 };

void setCursor(TCursor cursor);
TCursor cursor();
// Counts every setCursor() call, so that a modal loop can tell whether the cursor was
// set while it ran.
unsigned cursorChanges();

} // namespace platform::screen
