#pragma once
// The local clock and the program's date-time values.
//
// A date-time value counts days since 30 December 1899 at midnight, local time; its
// fraction is the time of day. All reading of the clock goes through here, so a test can
// put a source of its own in place of the system clock.

#include <QDateTime>
#include <functional>

namespace platform {

using TDateTime = double;

namespace clock {

// Current local date and time, to the millisecond, from the active source.
QDateTime currentDateTime();
// Now as a date-time value.
TDateTime now();
// The current local time of day without the date (the fraction of now()).
TDateTime timeOfDay();

// Conversions between date-time values and Qt's local date-times (millisecond-exact).
TDateTime fromDateTime(const QDateTime &moment);
QDateTime toDateTime(TDateTime value);
TDateTime fromTime(QTime time);
QTime toTime(TDateTime value);

struct TimeParts {
    int hour = 0, minute = 0, second = 0, msec = 0;
};
// Splits the time of day of a value into its fields.
TimeParts decodeTime(TDateTime value);
// Builds a time of day; throws std::invalid_argument for fields outside a day.
TDateTime encodeTime(const TimeParts &parts);

using Source = std::function<QDateTime()>;
// Replaces the clock's source for as long as the object lives (tests only).
class ScopedSource {
public:
    explicit ScopedSource(Source source);
    ~ScopedSource();
    ScopedSource(const ScopedSource &) = delete;
    ScopedSource &operator=(const ScopedSource &) = delete;

private:
    Source m_previous;
};

} // namespace clock
} // namespace platform
