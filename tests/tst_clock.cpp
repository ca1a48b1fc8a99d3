// The clocks and the deadlines a wait ends by: minutes on the elapsed-time clock, whatever
// the wall clock does; clock-time readings on the wall clock, its gaps and repeats included.

#include "platform/base/clock.h"

#include <QTest>
#include <QTimeZone>
#include <QTimer>

using namespace platform;

// Checks the two kinds of deadline and the alarm that wakes a wait when one falls due. Most tests
// put lambdas in place of the clocks through ScopedSource; these read local variables by
// reference, so changing a variable moves the clock at once. The alarm test alone waits in an
// event loop on the real clocks. The rows about skipped and repeated hours need Europe/Berlin as
// the local time zone, since their readings are plain local dates and times.
class TestClock : public QObject {
    Q_OBJECT

private slots:
    void wallClockReading_data()
    {
        QTest::addColumn<QDateTime>("reading");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("remaining");
        const QDate day(2026, 12, 18);
        const QDate springForward(2026, 3, 29); // Europe/Berlin: 02:00 becomes 03:00
        const QDate fallBack(2026, 10, 25);     // Europe/Berlin: 03:00 becomes 02:00
        QTest::newRow("an hour ahead") << QDateTime(day, QTime(12, 0)) << QDateTime(day, QTime(11, 0)) << 3'600'000LL;
        QTest::newRow("the very moment") << QDateTime(day, QTime(10, 0)) << QDateTime(day, QTime(10, 0)) << 0LL;
        QTest::newRow("a millisecond past") << QDateTime(day, QTime(10, 0)) << QDateTime(day, QTime(10, 0, 0, 1))
                                            << 0LL;
        QTest::newRow("earlier today") << QDateTime(day, QTime(9, 15)) << QDateTime(day, QTime(10, 15)) << 0LL;
        // A reading keeps its date: 23:00 on the 18th has passed at 00:05 on the 19th and does not
        // wait for the next 23:00.
        QTest::newRow("yesterday's reading") << QDateTime(day, QTime(23, 0)) << QDateTime(day.addDays(1), QTime(0, 5))
                                             << 0LL;
        // 02:30 does not exist on this day, so the deadline falls due when the clock jumps from
        // 02:00 to 03:00, one second after 01:59:59.
        QTest::newRow("in the skipped hour, a second before the clock skips it")
            << QDateTime(springForward, QTime(2, 30)) << QDateTime(springForward, QTime(1, 59, 59)) << 1'000LL;
        QTest::newRow("in the skipped hour, an hour before")
            << QDateTime(springForward, QTime(2, 30)) << QDateTime(springForward, QTime(1, 0)) << 3'600'000LL;
        QTest::newRow("after the skipped hour: an hour less")
            << QDateTime(springForward, QTime(4, 0)) << QDateTime(springForward, QTime(1, 0)) << 2 * 3'600'000LL;
        QTest::newRow("after the repeated hour: an hour more")
            << QDateTime(fallBack, QTime(4, 0)) << QDateTime(fallBack, QTime(1, 0)) << 4 * 3'600'000LL;
        // 02:30 comes twice on this day. One hour from 01:30 leads to the first of them; the
        // second would be two hours away.
        QTest::newRow("in the repeated hour, before its first pass")
            << QDateTime(fallBack, QTime(2, 30)) << QDateTime(fallBack, QTime(1, 30)) << 3'600'000LL;
        QTest::newRow("in the skipped hour, as the clock leaves it")
            << QDateTime(springForward, QTime(2, 30)) << QDateTime(springForward, QTime(3, 0)) << 0LL;
        // The fixed offset of 7200 seconds names the first 02:30, still in summer time; a plain
        // local reading would leave open which pass is meant.
        QTest::newRow("in the repeated hour, its first pass")
            << QDateTime(fallBack, QTime(2, 30)) << QDateTime(fallBack, QTime(2, 30), QTimeZone(7200)) << 0LL;
    }
    void wallClockReading()
    {
        QFETCH(QDateTime, reading);
        QFETCH(QDateTime, now);
        QFETCH(qint64, remaining);
        const QDateTime local = now.toLocalTime();
        clock::ScopedSource source([&] { return local; });
        const clock::Deadline due = clock::Deadline::atWallClock(reading.date(), reading.time());
        QCOMPARE(due.remainingMSecs(), remaining);
        // The remaining time stops at 0 and does not go negative, so 0 and "passed" must mean the
        // same.
        QCOMPARE(due.passed(), remaining == 0);
    }

    // A second sooner, on either clock; in the skipped hour both fall due as it ends.
    void earlier()
    {
        QDateTime wall(QDate(2026, 12, 18), QTime(10, 0));
        qint64 elapsed = 5'000;
        clock::ScopedSource source([&] { return wall; }, [&] { return elapsed; });
        QCOMPARE(clock::Deadline::afterMSecs(60'000).earlier(1'000).remainingMSecs(), 59'000);
        QCOMPARE(clock::Deadline::atWallClock(wall.date(), QTime(10, 1)).earlier(1'000).remainingMSecs(), 59'000);
        const QDate springForward(2026, 3, 29);
        wall = QDateTime(springForward, QTime(1, 59));
        // One second earlier is 02:29:59, which is skipped as well, so both fall due at the jump,
        // 60 seconds after 01:59, and not at 59.
        QCOMPARE(clock::Deadline::atWallClock(springForward, QTime(2, 30)).earlier(1'000).remainingMSecs(), 60'000);
    }

    // The alarm wakes an event loop that has nothing else to wake it (else the watchdog
    // would), and only once the deadline has passed: real clocks, no sources replaced.
    void alarmWakesTheWait_data()
    {
        QTest::addColumn<bool>("wallClock");
        QTest::addColumn<int>("msecs");
        QTest::newRow("elapsed time, 50 ms") << false << 50;
        QTest::newRow("elapsed time, passed") << false << 0;
        QTest::newRow("wall clock, 50 ms") << true << 50;
        QTest::newRow("wall clock, passed") << true << -1000;
    }
    void alarmWakesTheWait()
    {
        QFETCH(bool, wallClock);
        QFETCH(int, msecs);
        const QDateTime reading = clock::currentDateTime().addMSecs(msecs);
        const clock::Deadline due = wallClock ? clock::Deadline::atWallClock(reading.date(), reading.time())
                                              : clock::Deadline::afterMSecs(msecs);
        bool watchdog = false;
        // The loop below sleeps until some event arrives, so without this timer an alarm that
        // failed would hang the test.
        QTimer::singleShot(10'000, this, [&] { watchdog = true; });
        int wakes = 0;
        while (!due.passed() && !watchdog) {
            // A new alarm is set for each pass and lives until the pass ends, so it covers the
            // whole wait.
            const clock::Alarm alarm(due);
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            ++wakes;
        }
        QVERIFY(!watchdog);
        QVERIFY(due.passed());
        // One wake by an unrelated event is tolerated; more would mean that the alarm fires early
        // or keeps the loop spinning.
        QVERIFY2(wakes <= 2, qPrintable(QString::number(wakes)));
    }

    // A clock set back or forward, or a jump over midnight, changes nothing of a delay.
    void elapsedTimeIgnoresTheWallClock_data()
    {
        QTest::addColumn<qint64>("wallStepSecs");
        QTest::newRow("wall clock unchanged") << 0LL;
        QTest::newRow("wall clock set back two hours") << -7200LL;
        QTest::newRow("wall clock set forward two hours") << 7200LL;
        QTest::newRow("wall clock set a day ahead") << 86'400LL;
    }
    void elapsedTimeIgnoresTheWallClock()
    {
        QFETCH(qint64, wallStepSecs);
        // Five minutes from 23:58 reach past midnight, so the delay is also checked across a
        // change of date.
        QDateTime wall(QDate(2026, 12, 18), QTime(23, 58));
        qint64 elapsed = 5'000;
        clock::ScopedSource source([&] { return wall; }, [&] { return elapsed; });
        const clock::Deadline due = clock::Deadline::afterMSecs(5 * 60'000);
        wall = wall.addSecs(wallStepSecs);
        QCOMPARE(due.remainingMSecs(), 300'000);
        elapsed += 299'999;
        QCOMPARE(due.remainingMSecs(), 1);
        QVERIFY(!due.passed());
        elapsed += 1;
        QVERIFY(due.passed());
        // An hour after the end the remaining time is still 0, not minus 3,600,000.
        elapsed += 3'600'000;
        QCOMPARE(due.remainingMSecs(), 0);
    }

    void replacedSourcesAreReadAndRestored()
    {
        const QDateTime fixed(QDate(2026, 12, 18), QTime(10, 15, 42, 500));
        {
            clock::ScopedSource source([&] { return fixed; }, [] { return qint64(42); });
            QCOMPARE(clock::currentDateTime(), fixed);
            QCOMPARE(clock::elapsedMSecs(), 42);
        }
        // The inner block has ended, so the real clock must be back; the minute of tolerance
        // leaves room for a slow run.
        QVERIFY(qAbs(clock::currentDateTime().msecsTo(QDateTime::currentDateTime())) < 60'000);
        const qint64 before = clock::elapsedMSecs();
        QTest::qSleep(20);
        QVERIFY(clock::elapsedMSecs() - before >= 20);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
