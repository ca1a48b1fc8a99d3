#include "platform/base/clock.h"

#include <QSocketNotifier>
#include <QTimer>

#include <ctime>

#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>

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

timespec plusMSecs(timespec moment, qint64 msecs)
{
    moment.tv_sec += time_t(msecs / 1000);
    moment.tv_nsec += long(msecs % 1000) * 1'000'000;
    if (moment.tv_nsec >= 1'000'000'000) {
        ++moment.tv_sec;
        moment.tv_nsec -= 1'000'000'000;
    }
    return moment;
}

qint64 msecsBetween(const timespec &from, const timespec &to)
{
    return qint64(to.tv_sec - from.tv_sec) * 1000 + (to.tv_nsec - from.tv_nsec) / 1'000'000;
}

// A timer that fires once the deadline has passed. Minutes count on CLOCK_BOOTTIME, whose
// timers fire on resume when their time passed during a suspend; they are armed relative to
// now, as libfaketime (which tests the program on fast clocks) passes on relative timers
// scaled to its clock and garbles absolute ones on that clock. A wall-clock reading is an
// absolute CLOCK_REALTIME timer that the kernel also cancels, waking the wait, whenever
// the clock is set.
int armedTimer(const Deadline &deadline)
{
    const int fd = timerfd_create(deadline.onWallClock() ? CLOCK_REALTIME : CLOCK_BOOTTIME, TFD_CLOEXEC | TFD_NONBLOCK);
    if (fd < 0)
        return -1;
    itimerspec timer = {};
    int flags = 0;
    const qint64 remaining = deadline.remainingMSecs();
    timespec read = {};
    if (deadline.onWallClock()) {
        clock_gettime(CLOCK_REALTIME, &read);
        timer.it_value = plusMSecs(read, remaining);
        flags = TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET;
    } else {
        timer.it_value = plusMSecs({}, remaining);
    }
    if (timer.it_value.tv_sec == 0 && timer.it_value.tv_nsec == 0)
        timer.it_value.tv_nsec = 1; // zero would disarm it
    bool armed = timerfd_settime(fd, flags, &timer, nullptr) == 0;
    if (armed && deadline.onWallClock()) {
        // The kernel cancels only for a clock set after the arming; one set since the
        // reading above shows in a second one, and then the deadline is looked at again.
        timespec now = {};
        clock_gettime(CLOCK_REALTIME, &now);
        const qint64 since = msecsBetween(read, now);
        if (since < 0 || since > 1000) {
            timer.it_value = now;
            armed = timerfd_settime(fd, TFD_TIMER_ABSTIME, &timer, nullptr) == 0;
        }
    }
    if (!armed) {
        close(fd);
        return -1;
    }
    return fd;
}

// Changes of the local time zone: the zone file, or the directory it is replaced in.
int zoneWatch()
{
    const int fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (fd < 0)
        return -1;
    inotify_add_watch(fd, "/etc", IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO);
    inotify_add_watch(fd, "/etc/localtime", IN_DONT_FOLLOW | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF);
    return fd;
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

Deadline Deadline::earlier(qint64 msecs) const
{
    Deadline deadline = *this;
    deadline.m_elapsed -= msecs;
    deadline.m_reading = m_reading.addMSecs(-msecs);
    return deadline;
}

qint64 Deadline::remainingMSecs() const
{
    if (!m_onWallClock)
        return std::max<qint64>(m_elapsed - elapsedMSecs(), 0);
    // Reading against reading: the clock has passed 02:30 as it jumps from 02:00 to 03:00,
    // and has not yet passed it again after being put back an hour.
    const QDateTime now = currentDateTime();
    const auto ahead = [&](qint64 msecs) { return fields(now.addMSecs(msecs)).msecsTo(m_reading); };
    qint64 before = 0; // so many milliseconds from now, the clock still reads less
    qint64 left = ahead(0);
    if (left <= 0)
        return 0;
    // The clock keeps pace with time except where its offset changes, so each step lands on
    // the reading unless a change lies within it; at a change back it falls short, and the
    // next step goes on from there.
    qint64 after = left;
    for (int step = 0; (left = ahead(after)) > 0; ++step) {
        if (step == 8) // offsets changing over and over: as far as the clock is understood
            return after;
        before = after;
        after += left;
    }
    if (left == 0)
        return after;
    // Past the reading: the offset moved forward within the last step, and the first moment
    // the clock reads the reading or later (the end of the gap, when it skips the reading)
    // lies between the two.
    while (after - before > 1) {
        const qint64 middle = before + (after - before) / 2;
        if (ahead(middle) > 0)
            before = middle;
        else
            after = middle;
    }
    return after;
}

struct Alarm::Watch {
    explicit Watch(int fd)
        : fd(fd)
        , notifier(fd, QSocketNotifier::Read)
    {
    }
    ~Watch() { close(fd); }
    const int fd;
    // Its activation is the event that ends the event loop's wait.
    QSocketNotifier notifier;
};

Alarm::Alarm(const Deadline &deadline)
{
    if (const int timer = armedTimer(deadline); timer >= 0) {
        m_timer = std::make_unique<Watch>(timer);
    } else {
        // Qt's timers stand still while the machine sleeps, and know nothing of a clock set:
        // they wake the wait every second.
        m_fallback = std::make_unique<QTimer>();
        m_fallback->setSingleShot(true);
        m_fallback->setTimerType(Qt::PreciseTimer);
        m_fallback->start(int(std::min<qint64>(deadline.remainingMSecs(), 1000)));
    }
    if (deadline.onWallClock())
        if (const int zone = zoneWatch(); zone >= 0)
            m_zone = std::make_unique<Watch>(zone);
}

Alarm::~Alarm() = default;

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
