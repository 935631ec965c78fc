// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/WindowTimer.h"

#include <QSignalSpy>
#include <QTest>

using namespace lupora;

// Checks when a window's timer ticks, which depends on three things together: whether it is
// enabled, its period and whether it rests. A signal spy counts the ticks while the event loop
// runs, and silence is shown by a wait that ends without one. The enabled state and the period
// must read back unchanged even when the timer stays silent.
class WindowTimerTest : public QObject
{
    Q_OBJECT

private slots:
    void ticksOnlyWhenEnabledWithAUsablePeriod_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<bool>("ticks");
        QTest::newRow("enabled, 10 ms") << true << quint32(10) << true;
        QTest::newRow("disabled") << false << quint32(10) << false;
        QTest::newRow("period 0 keeps it enabled but silent") << true << quint32(0) << false;
        // As a quint32, -5 is 4294967291, more than an int can hold.
        QTest::newRow("a negative period read as unsigned never comes")
            << true << quint32(-5) << false;
    }

    void ticksOnlyWhenEnabledWithAUsablePeriod()
    {
        QFETCH(bool, enabled);
        QFETCH(quint32, interval);
        QFETCH(bool, ticks);
        WindowTimer timer;
        timer.setInterval(interval);
        timer.setEnabled(enabled);
        QSignalSpy spy(&timer, &WindowTimer::timeout);
        QTest::qWait(60);
        QCOMPARE(spy.count() > 0, ticks);
        QCOMPARE(timer.isTicking(), ticks);
        QCOMPARE(timer.isEnabled(), enabled);
        QCOMPARE(timer.interval(), interval);
    }

    void aPositivePeriodStartsItAgain()
    {
        WindowTimer timer;
        timer.setInterval(0);
        QSignalSpy spy(&timer, &WindowTimer::timeout);
        // Nothing enables this timer, so the test also relies on a new one being enabled.
        timer.setInterval(5);
        QVERIFY(spy.wait(500));
    }

    void aRestingTimerStaysEnabledButSilentUntilWokenOrEnabledAgain()
    {
        WindowTimer timer;
        timer.setInterval(5);
        QSignalSpy spy(&timer, &WindowTimer::timeout);
        timer.rest();
        QTest::qWait(40);
        QCOMPARE(spy.count(), 0);
        QVERIFY(timer.isEnabled() && timer.isResting());
        timer.wake();
        QVERIFY(spy.wait(500));

        timer.rest();
        timer.setEnabled(false); // frozen: no rest to wake from later
        QVERIFY(!timer.isResting());
        timer.rest();
        QVERIFY2(!timer.isResting(), "a disabled timer does not rest");
        // Enabling is enough to tick again; no wake() is needed, since disabling had ended the
        // rest.
        timer.setEnabled(true);
        QVERIFY(spy.wait(500));
    }
};

QTEST_MAIN(WindowTimerTest)
#include "WindowTimerTest.moc"
