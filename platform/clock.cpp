#include "platform/clock.h"

#include <cmath>
#include <stdexcept>

namespace platform::clock {
namespace {

constexpr qint64 msecsPerDay = 24 * 60 * 60 * 1000;
const QDate epoch(1899, 12, 30);

Source &activeSource()
{
    static Source source;
    return source;
}

} // namespace

QDateTime currentDateTime()
{
    const Source &source = activeSource();
    return source ? source() : QDateTime::currentDateTime();
}

TDateTime now()
{
    return fromDateTime(currentDateTime());
}

TDateTime timeOfDay()
{
    return fromTime(currentDateTime().time());
}

TDateTime fromDateTime(const QDateTime &moment)
{
    return double(epoch.daysTo(moment.date())) + fromTime(moment.time());
}

QDateTime toDateTime(TDateTime value)
{
    const double day = std::floor(value);
    return QDateTime(epoch.addDays(qint64(day)), toTime(value - day));
}

TDateTime fromTime(QTime time)
{
    return double(time.msecsSinceStartOfDay()) / msecsPerDay;
}

QTime toTime(TDateTime value)
{
    // Rounding to the millisecond undoes the binary fraction's error; a value that rounds
    // up to the next midnight is the end of this day's last millisecond.
    const qint64 msecs = std::llround((value - std::floor(value)) * msecsPerDay);
    return QTime::fromMSecsSinceStartOfDay(int(std::min(msecs, msecsPerDay - 1)));
}

TimeParts decodeTime(TDateTime value)
{
    const QTime time = toTime(value);
    return {time.hour(), time.minute(), time.second(), time.msec()};
}

TDateTime encodeTime(const TimeParts &parts)
{
    if (!QTime::isValid(parts.hour, parts.minute, parts.second, parts.msec))
        throw std::invalid_argument("Invalid argument to time encode");
    return fromTime(QTime(parts.hour, parts.minute, parts.second, parts.msec));
}

ScopedSource::ScopedSource(Source source)
    : m_previous(std::exchange(activeSource(), std::move(source)))
{
}

ScopedSource::~ScopedSource()
{
    activeSource() = std::move(m_previous);
}

} // namespace platform::clock
