// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WaylandNotice.h"

#include "platform/loader/SessionChoice.h"

#include <QMessageBox>
#include <QTest>

using namespace lupora;

// Checks which notice, if any, explainWaylandLimit puts on a window for a given SessionChoice.
// Each test builds its own choice and parent window, then looks for the message box among that
// window's children, so the tests share no state.
class WaylandNoticeTest : public QObject
{
    Q_OBJECT

private slots:
    void onAWaylandSessionItSaysTheScreenReadsBlack()
    {
        SessionChoice wayland;
        wayland.screenReadsBlack = true;
        QWidget window;
        QVERIFY(explainWaylandLimit(&window, wayland));
        auto *note = window.findChild<QMessageBox *>(QStringLiteral("WaylandNotice"));
        QVERIFY(note);
        // The box is a window of its own, so it can be visible although its parent is never shown.
        QVERIFY(note->isVisible());
        QVERIFY(!note->isModal());
        QVERIFY(note->text().contains(QStringLiteral("cannot read it")));
    }

    void throughThePortalItSaysWhatWorks()
    {
        SessionChoice portal;
        portal.backEnd = DesktopBackEnd::Portal;
        QWidget window;
        QVERIFY(explainWaylandLimit(&window, portal));
        auto *note = window.findChild<QMessageBox *>(QStringLiteral("WaylandNotice"));
        QVERIFY(note);
        QVERIFY(note->text().contains(QStringLiteral("Entire Desktop works")));
    }

    void elsewhereItSaysNothing()
    {
        QWidget window;
        QVERIFY(!explainWaylandLimit(&window, SessionChoice()));
        // Searching without a name catches a box under any object name.
        QVERIFY(!window.findChild<QMessageBox *>());
    }
};

QTEST_MAIN(WaylandNoticeTest)
#include "WaylandNoticeTest.moc"
