// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenSharing.h"
#include "platform/ScreenShare.h"
#include "window/WindowState.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace lupora {

namespace {

// A share that records what it is asked; the test plays the desktop's answers.
class RecordingShare : public ScreenShare
{
public:
    void start() override { startedWith << m_token; }
    void stop() override { ++stops; }
    bool isRunning() const override { return false; }
    QString restoreToken() const override { return m_token; }
    void setRestoreToken(const QString &token) override { m_token = token; }

    QStringList startedWith; // the token each start was given
    int stops = 0;

private:
    QString m_token;
};

} // namespace

class ScreenSharingTest : public QObject
{
    Q_OBJECT

private slots:
    // The stored token goes with the first start; choosing the live view again while the share
    // runs asks nothing more, and leaving it ends the share once.
    void theLiveViewStartsTheShareOnceAndLeavingItEndsIt()
    {
        RecordingShare share;
        WindowState state;
        state.screenShareToken = QStringLiteral("stored");
        QStringList told;
        ScreenSharing sharing(&share, state, [&told](const QString &text) { told << text; });

        sharing.liveViewChosen(true);
        sharing.liveViewChosen(true);
        QCOMPARE(share.startedWith, QStringList{QStringLiteral("stored")});
        sharing.liveViewChosen(false);
        sharing.liveViewChosen(false);
        QCOMPARE(share.stops, 1);
        QVERIFY(told.isEmpty());
    }

    // A problem is told once, and the live view chosen again asks the desktop again.
    void aProblemIsToldOnceAndTheNextChoiceAsksAgain()
    {
        RecordingShare share;
        WindowState state;
        QStringList told;
        ScreenSharing sharing(&share, state, [&told](const QString &text) { told << text; });
        sharing.liveViewChosen(true);
        emit share.problem(QStringLiteral("The screen is no longer shared."));
        QCOMPARE(told, QStringList{QStringLiteral("The screen is no longer shared.")});
        sharing.liveViewChosen(false); // nothing runs: nothing to end
        QCOMPARE(share.stops, 0);
        sharing.liveViewChosen(true);
        QCOMPARE(share.startedWith.size(), 2);
    }

    // The desktop's new token lands in the state (and so in the settings file); forgetting it
    // empties both, so that the next start shows the desktop's dialog.
    void theTokenIsKeptAndForgotten()
    {
        RecordingShare share;
        WindowState state;
        ScreenSharing sharing(&share, state, [](const QString &) {});
        emit share.restoreTokenChanged(QStringLiteral("granted"));
        QCOMPARE(state.screenShareToken, QStringLiteral("granted"));

        QMenu menu;
        sharing.addForgetItem(menu);
        auto *forget = menu.findChild<QAction *>(QStringLiteral("ForgetSharedScreen1"));
        QVERIFY(forget);
        QCOMPARE(forget->text(), QStringLiteral("Forget Shared Screen"));
        share.setRestoreToken(QStringLiteral("granted"));
        forget->trigger();
        QVERIFY(state.screenShareToken.isEmpty());
        QVERIFY(share.restoreToken().isEmpty());
        sharing.liveViewChosen(true);
        QCOMPARE(share.startedWith, QStringList{QString()});
    }

    // A desktop that reads its screen by itself has no share: nothing to start or forget.
    void withoutAShareNothingIsOffered()
    {
        WindowState state;
        ScreenSharing sharing(nullptr, state, [](const QString &) { QFAIL("nothing to tell"); });
        sharing.liveViewChosen(true);
        sharing.liveViewChosen(false);
        QMenu menu;
        sharing.addForgetItem(menu);
        QVERIFY(menu.actions().isEmpty());
    }
};

} // namespace lupora

QTEST_MAIN(lupora::ScreenSharingTest)
#include "ScreenSharingTest.moc"
