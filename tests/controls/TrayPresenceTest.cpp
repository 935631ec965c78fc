// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TrayPresence.h"

#include <QSignalSpy>
#include <QTest>

using namespace lupora;
using namespace std::chrono_literals;

namespace {

// The poll's period here, and a wait of several periods.
constexpr auto kPeriod = 20ms;
constexpr int kSeveralPeriodsMs = 5 * int(kPeriod.count());

} // namespace

class TrayPresenceTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsOnceWhenTheAreaGoesAwayWhileWatching()
    {
        bool available = true;
        TrayPresence presence([&available] { return available; }, nullptr, kPeriod);
        QSignalSpy gone(&presence, &TrayPresence::gone);

        available = false;
        QTest::qWait(kSeveralPeriodsMs);
        QCOMPARE(gone.count(), 0); // not watching: nothing hidden depends on it

        presence.startWatching();
        available = true;
        QTest::qWait(kSeveralPeriodsMs);
        QCOMPARE(gone.count(), 0);
        available = false;
        QTRY_COMPARE_WITH_TIMEOUT(gone.count(), 1, 3000);
        QVERIFY(!presence.isWatching());
        QTest::qWait(kSeveralPeriodsMs);
        QCOMPARE(gone.count(), 1);
    }
};

QTEST_MAIN(TrayPresenceTest)
#include "TrayPresenceTest.moc"
