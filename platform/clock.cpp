#include "platform/clock.h"

#include <ctime>

namespace platform::clock {
namespace {

WallSource &wallSource()
{
    static WallSource source;
    return source;
}

ElapsedSource &elapsedSource()
{
    static ElapsedSource source;
    return source;
}

// The wall clock's reading as fields, compared without regard to the zone's offset.
QDateTime fields(const QDateTime &local)
{
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

} // namespace

QDateTime currentDateTime()
{
    const WallSource &source = wallSource();
    return source ? source() : QDateTime::currentDateTime();
}

qint64 elapsedMSecs()
{
    if (const ElapsedSource &source = elapsedSource())
        return source();
    timespec now = {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

Deadline Deadline::afterMSecs(qint64 msecs)
{
    Deadline deadline;
    deadline.m_elapsed = elapsedMSecs() + msecs;
    return deadline;
}

Deadline Deadline::atWallClock(QDate date, QTime time)
{
    Deadline deadline;
    deadline.m_onWallClock = true;
    deadline.m_reading = QDateTime(date, time, Qt::UTC);
    return deadline;
}

qint64 Deadline::remainingMSecs() const
{
    // Reading against reading: the clock has passed 02:30 as it jumps from 02:00 to 03:00,
    // and has not yet passed it again after being put back an hour.
    const qint64 remaining = m_onWallClock ? fields(currentDateTime()).msecsTo(m_reading)
                                           : m_elapsed - elapsedMSecs();
    return std::max<qint64>(remaining, 0);
}

ScopedSource::ScopedSource(WallSource wall, ElapsedSource elapsed)
    : m_previousWall(std::exchange(wallSource(), std::move(wall)))
    , m_previousElapsed(std::exchange(elapsedSource(), std::move(elapsed)))
{
}

ScopedSource::~ScopedSource()
{
    wallSource() = std::move(m_previousWall);
    elapsedSource() = std::move(m_previousElapsed);
}

} // namespace platform::clock
