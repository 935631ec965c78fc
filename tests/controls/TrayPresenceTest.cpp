// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TrayPresence.h"

#include <QSignalSpy>
#include <QTest>

using namespace lupora;

class TrayPresenceTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsOnceWhenTheAreaGoesAwayWhileWatching()
    {
        bool available = true;
        TrayPresence presence([&available] { return available; });
        QSignalSpy gone(&presence, &TrayPresence::gone);

        available = false;
        QTest::qWait(1300);
        QCOMPARE(gone.count(), 0); // not watching: nothing hidden depends on it

        presence.startWatching();
        available = true;
        QTest::qWait(1300);
        QCOMPARE(gone.count(), 0);
        available = false;
        QTRY_COMPARE_WITH_TIMEOUT(gone.count(), 1, 3000);
        QVERIFY(!presence.isWatching());
        QTest::qWait(1300);
        QCOMPARE(gone.count(), 1);
    }
};

QTEST_MAIN(TrayPresenceTest)
#include "TrayPresenceTest.moc"
