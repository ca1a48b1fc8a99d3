#pragma once
// The program's two clocks, and the moments a wait ends by.
//
// The wall clock is the local date and time, which the user or the network may set at any
// moment. The elapsed-time clock is never set and keeps counting while the machine is
// suspended: "in five minutes" is measured on it. Every reading of either goes through
// here, so that a test can put sources of its own in their place.

#include <QDateTime>

#include <functional>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace platform::clock {

// Current local date and time, to the millisecond.
QDateTime currentDateTime();
// Milliseconds on the elapsed-time clock (CLOCK_BOOTTIME), from an arbitrary start.
qint64 elapsedMSecs();

// The moment a wait ends, on one of the two clocks.
class Deadline {
public:
    // So many milliseconds from now, whatever is done to the wall clock meanwhile.
    static Deadline afterMSecs(qint64 msecs);
    // The moment the wall clock first reads this date and time of day, or later. A reading
    // the clock skips (the hour lost when daylight saving time begins) falls due as the
    // clock leaves the gap; a clock set back waits until it reaches the reading again.
    static Deadline atWallClock(QDate date, QTime time);
    // The same deadline so many milliseconds sooner, on the same clock.
    Deadline earlier(qint64 msecs) const;

    // Milliseconds until it falls due, 0 once it has; for a wall-clock deadline, as long as
    // nobody sets the clock or the time zone meanwhile (changes of daylight saving time
    // counted in).
    qint64 remainingMSecs() const;
    bool passed() const { return remainingMSecs() == 0; }
    bool onWallClock() const { return m_onWallClock; }

private:
    Deadline() = default;
    bool m_onWallClock = false;
    qint64 m_elapsed = 0;  // on the elapsed-time clock
    QDateTime m_reading;   // on the wall clock: the reading's fields, held as UTC so that any exists
};

// Wakes the event loop when a deadline may have fallen due: at the deadline, counted through
// a suspend, and for a wall-clock deadline also as soon as the wall clock is set or the
// time zone is changed. It sleeps in the kernel meanwhile (timerfd, inotify), so a long
// wait costs no wake-ups. It rings once: each look at the deadline arms a fresh one.
class Alarm {
public:
    explicit Alarm(const Deadline &deadline);
    ~Alarm();
    Alarm(const Alarm &) = delete;
    Alarm &operator=(const Alarm &) = delete;

private:
    struct Watch;
    std::unique_ptr<Watch> m_timer;
    std::unique_ptr<Watch> m_zone;
    std::unique_ptr<QTimer> m_fallback; // where the kernel gives no timer
};

using WallSource = std::function<QDateTime()>;
using ElapsedSource = std::function<qint64()>;
// Replaces a clock's source for as long as the object lives (tests only).
class ScopedSource {
public:
    explicit ScopedSource(WallSource wall, ElapsedSource elapsed = {});
    ~ScopedSource();
    ScopedSource(const ScopedSource &) = delete;
    ScopedSource &operator=(const ScopedSource &) = delete;

private:
    WallSource m_previousWall;
    ElapsedSource m_previousElapsed;
};

} // namespace platform::clock
