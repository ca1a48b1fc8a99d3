// Date-time values: days since 30 December 1899, local time, exact to the millisecond.

#include "platform/clock.h"

#include <QTest>

#include <stdexcept>

using namespace platform;

class TestClock : public QObject {
    Q_OBJECT

private slots:
    void valuesOfKnownMoments_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<double>("value");
        QTest::newRow("the epoch") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
        QTest::newRow("noon, 1 Jan 2000") << QDateTime(QDate(2000, 1, 1), QTime(12, 0)) << 36526.5;
        QTest::newRow("18:00, 18 Dec 2026") << QDateTime(QDate(2026, 12, 18), QTime(18, 0)) << 46374.75;
    }
    void valuesOfKnownMoments()
    {
        QFETCH(QDateTime, moment);
        QFETCH(double, value);
        QCOMPARE(clock::fromDateTime(moment), value);
        QCOMPARE(clock::toDateTime(value), moment);
    }

    void millisecondsSurviveTheRoundTrip_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::newRow("midnight") << QTime(0, 0);
        QTest::newRow("10:15:42.500") << QTime(10, 15, 42, 500);
        QTest::newRow("last millisecond of the day") << QTime(23, 59, 59, 999);
        QTest::newRow("one millisecond past midnight") << QTime(0, 0, 0, 1);
    }
    void millisecondsSurviveTheRoundTrip()
    {
        QFETCH(QTime, time);
        const QDateTime moment(QDate(2026, 12, 18), time);
        QCOMPARE(clock::toDateTime(clock::fromDateTime(moment)), moment);
        const clock::TimeParts parts = clock::decodeTime(clock::fromTime(time));
        QCOMPARE(QTime(parts.hour, parts.minute, parts.second, parts.msec), time);
        QCOMPARE(clock::encodeTime(parts), clock::fromTime(time));
    }

    void encodeRejectsFieldsOutsideADay_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("hour 24") << 24 << 5;
        QTest::newRow("minute 60") << 10 << 60;
        QTest::newRow("negative minute") << 10 << -1;
    }
    void encodeRejectsFieldsOutsideADay()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, clock::encodeTime({hour, minute, 0, 0}));
    }

    void aReplacedSourceIsReadAndRestored()
    {
        const QDateTime fixed(QDate(2026, 12, 18), QTime(10, 15, 42, 500));
        {
            clock::ScopedSource source([&] { return fixed; });
            QCOMPARE(clock::currentDateTime(), fixed);
            QCOMPARE(clock::now(), clock::fromDateTime(fixed));
            QCOMPARE(clock::timeOfDay(), clock::fromTime(fixed.time()));
        }
        QVERIFY(qAbs(clock::currentDateTime().msecsTo(QDateTime::currentDateTime())) < 60'000);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
