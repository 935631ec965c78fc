// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/ScreenCastSession.h"

#include "FakeScreenCastPortal.h"
#include "PrivateBus.h"
#include "platform/portal/PortalRequest.h"
#include "platform/portal/ScreenCast.h"
#include "support/GrabAnswer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace lupora {
namespace {

using Answer = testing::FakeScreenCastPortal::Answer;

// Runs the event loop until `done` holds, for at most five seconds.
template<typename Condition> bool waitUntil(const Condition &done)
{
    // A condition that already holds returns at once without running any events.
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so that a condition met by the last round of events still counts when the
    // time has just run out.
    return done();
}

// Lets the event loop run for a moment, for answers that should not come.
void settle()
{
    // Longer than the 300 ms limit used in the failure test, so a timer still running after the
    // first failure would fire within this wait.
    const QDeadlineTimer deadline(400);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// One end of a socket pair whose other end is closed: a PipeWire connection that is gone.
QDBusUnixFileDescriptor deadConnection()
{
    int ends[2] = {-1, -1};
    // Without a pair the result is an invalid descriptor.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return {};
    ::close(ends[1]);
    QDBusUnixFileDescriptor remote(ends[0]); // takes a copy
    ::close(ends[0]);
    // Both original ends are closed by now, so the copy inside the result is the one descriptor
    // left and nobody is at its other side.
    return remote;
}

class ScreenCastSessionTest : public ::testing::Test
{
protected:
    // The application comes before the bus, as Qt's D-Bus connections expect one to exist.
    ScreenCastSessionTest()
    {
        testing::ensureApplication();
        m_bus = std::make_unique<testing::PrivateBus>();
    }

    // Each call opens another connection, so the portal and the session under test are two
    // separate peers on the bus.
    QDBusConnection portalSide() { return m_bus->connect(QStringLiteral("portal")); }
    QDBusConnection lupora() { return m_bus->connect(QStringLiteral("lupora")); }

    // The fixture outlives the test body, so the bus is still running when a test's session and
    // fake portal are destroyed.
    std::unique_ptr<testing::PrivateBus> m_bus;
};

// One set of offered cursor modes and the mode that must be picked from it.
struct CursorCase
{
    const char *name;
    // A set of bits: 1 is hidden, 2 embedded and 4 metadata, so 7 offers all three.
    uint available;
    ScreenCastSession::CursorMode chosen;
};

class CursorModes : public ::testing::TestWithParam<CursorCase>
{
};

// The order is metadata, then hidden, then embedded. Of 6 (2 + 4) metadata wins, of 3 (1 + 2)
// hidden wins, and embedded is taken when it is the only one offered.
TEST_P(CursorModes, preferThePointersPositionThenNoPointerInThePicture)
{
    EXPECT_EQ(ScreenCastSession::chooseCursorMode(GetParam().available), GetParam().chosen);
}

// The row with 0 stands for a portal that names no modes; hidden is the fallback there.
INSTANTIATE_TEST_SUITE_P(
    ScreenCast, CursorModes,
    ::testing::Values(CursorCase{"allOffered", 7, ScreenCastSession::Metadata},
                      CursorCase{"hiddenAndEmbedded", 3, ScreenCastSession::Hidden},
                      CursorCase{"onlyEmbedded", 2, ScreenCastSession::Embedded},
                      CursorCase{"metadataAndEmbedded", 6, ScreenCastSession::Metadata},
                      CursorCase{"nothingSaid", 0, ScreenCastSession::Hidden}),
    [](const auto &info) { return std::string(info.param.name); });

// The whole sequence: a monitor, the cursor mode chosen from what is offered, a share kept until
// revoked with the token given, the stream and the connection the portal opened.
TEST_F(ScreenCastSessionTest, startsAShareOfOneMonitor)
{
    // The fake is set up in full before start(), which sets off the calls that read these values.
    testing::FakeScreenCastPortal portal(portalSide(), Answer::Share);
    portal.availableCursorModes = 7;
    // No stream is run in this test; the descriptor just has to arrive valid.
    portal.remote = deadConnection();
    ScreenCastSession session(lupora(), nullptr, 2000);
    // The spies are in place before start(), so no signal can slip by.
    QSignalSpy started(&session, &ScreenCastSession::started);
    QSignalSpy failed(&session, &ScreenCastSession::failed);

    session.start(QStringLiteral("token-1"));
    // Waits for either outcome, so a failure ends the wait at once rather than after five seconds.
    ASSERT_TRUE(waitUntil([&] { return !started.isEmpty() || !failed.isEmpty(); }));
    // What follows the << is evaluated only when the check fails, so first() is not called on an
    // empty spy.
    ASSERT_EQ(failed.size(), 0) << failed.first().first().toString().toStdString();

    // 1 is the monitor bit; no window is asked for.
    EXPECT_EQ(portal.selectOptions.value(QStringLiteral("types")), QVariant(1u));
    EXPECT_EQ(portal.selectOptions.value(QStringLiteral("multiple")), QVariant(false));
    // 4 is the metadata mode, the first choice among the 7 offered above.
    EXPECT_EQ(portal.selectOptions.value(QStringLiteral("cursor_mode")), QVariant(4u));
    EXPECT_EQ(portal.selectOptions.value(QStringLiteral("persist_mode")), QVariant(2u));
    EXPECT_EQ(portal.selectOptions.value(QStringLiteral("restore_token")),
              QVariant(QStringLiteral("token-1")));
    EXPECT_EQ(session.cursorMode(), ScreenCastSession::Metadata);
    // The portal answers with a new token, which replaces the token-1 it was sent; the next start
    // has to use this one.
    EXPECT_EQ(session.restoreToken(), QStringLiteral("token-2"));

    const auto remote = started.first().at(0).value<QDBusUnixFileDescriptor>();
    const auto stream = started.first().at(1).value<ScreenCastStream>();
    EXPECT_TRUE(remote.isValid());
    EXPECT_EQ(stream.node, 42u);
    // The stream carries its place on the desktop, here to the right of a monitor 1920 pixels
    // wide.
    EXPECT_EQ(stream.position, QPoint(1920, 0));
    EXPECT_EQ(stream.size, QSize(1280, 1024));

    // The user stops sharing from the desktop.
    QSignalSpy closed(&session, &ScreenCastSession::closed);
    // This time the portal's side ends the session, which must come out as closed and not as a
    // failure.
    portal.closeSession();
    EXPECT_TRUE(waitUntil([&] { return !closed.isEmpty(); }));
    EXPECT_EQ(failed.size(), 0);
}

// A portal older than restore tokens is not sent what it does not know.
TEST_F(ScreenCastSessionTest, anOldPortalGetsNoPersistenceOptions)
{
    testing::FakeScreenCastPortal portal(portalSide(), Answer::Share);
    // Set before start(), because the options sent depend on the version.
    portal.version = 3;
    portal.remote = deadConnection();
    ScreenCastSession session(lupora(), nullptr, 2000);
    QSignalSpy started(&session, &ScreenCastSession::started);

    session.start(QStringLiteral("token-1"));
    ASSERT_TRUE(waitUntil([&] { return !started.isEmpty(); }));
    EXPECT_FALSE(portal.selectOptions.contains(QStringLiteral("persist_mode")));
    EXPECT_FALSE(portal.selectOptions.contains(QStringLiteral("restore_token")));
    // The cursor mode is still sent to the older portal; 1 is hidden.
    EXPECT_EQ(portal.selectOptions.value(QStringLiteral("cursor_mode")), QVariant(1u));
}

// A window is chosen afresh each time: no token asks the portal to remember it.
TEST_F(ScreenCastSessionTest, aWindowShareAsksForAWindowAndKeepsNothing)
{
    testing::FakeScreenCastPortal portal(portalSide(), Answer::Share);
    portal.remote = deadConnection();
    // The last argument turns the request from a monitor into a window.
    ScreenCastSession session(lupora(), nullptr, 2000, ScreenCastSession::WindowSource);
    QSignalSpy started(&session, &ScreenCastSession::started);

    session.start(QString());
    ASSERT_TRUE(waitUntil([&] { return !started.isEmpty(); }));
    // 2 is the window bit alone.
    EXPECT_EQ(portal.selectOptions.value(QStringLiteral("types")), QVariant(2u));
    EXPECT_FALSE(portal.selectOptions.contains(QStringLiteral("persist_mode")));
    EXPECT_FALSE(portal.selectOptions.contains(QStringLiteral("restore_token")));
}

// Monitors are bit 1, windows bit 2 and virtual outputs bit 4. So 7 (1 + 2 + 4) includes windows
// and 5 (1 + 4) does not; a portal without the property counts as offering none.
TEST(ScreenCastSources, windowsAreOfferedOnlyWhenTheirBitIsSet)
{
    const auto offers = [](QVariantMap properties) {
        return ScreenCastSession::offersWindows(properties);
    };
    const QString types = QStringLiteral("AvailableSourceTypes");
    EXPECT_FALSE(offers({{types, 1u}})) << "monitors only, as the wlroots portal";
    EXPECT_TRUE(offers({{types, 2u}}));
    EXPECT_TRUE(offers({{types, 7u}})) << "monitors, windows and virtual outputs";
    EXPECT_FALSE(offers({{types, 5u}})) << "monitors and virtual outputs";
    EXPECT_FALSE(offers({{QStringLiteral("version"), 1u}})) << "too old to say";
}

// One way a share can fail to start: which portal is on the bus, how it answers, the start of the
// expected message, and whether the session must be closed from this side.
struct FailureCase
{
    const char *name;
    // Matters when offersScreenCast is false: the name is then owned without the interface, or not
    // at all.
    bool portalRuns;
    bool offersScreenCast;
    // Has no effect in the rows where no fake is built.
    Answer answerAtStart;
    const char *problem;
    bool sessionClosed; // Lupora closes the session it made (one the portal closed needs not)
};

class ScreenCastFailures : public ScreenCastSessionTest,
                           public ::testing::WithParamInterface<FailureCase>
{
};

// Every way the share does not start gives one message and closes what was opened.
TEST_P(ScreenCastFailures, giveOneClearMessage)
{
    const FailureCase &row = GetParam();
    // Kept in a variable so that the connection owning the service name lasts for the whole test.
    QDBusConnection portalBus = portalSide();
    std::unique_ptr<testing::FakeScreenCastPortal> portal;
    if (row.offersScreenCast)
        portal = std::make_unique<testing::FakeScreenCastPortal>(portalBus, row.answerAtStart);
    else if (row.portalRuns)
        portalBus.registerService(PortalRequest::Service);
    // The short limit makes the row without an answer fail quickly, well inside the five seconds
    // of waitUntil().
    ScreenCastSession session(lupora(), nullptr, 300);
    QSignalSpy started(&session, &ScreenCastSession::started);
    QSignalSpy failed(&session, &ScreenCastSession::failed);

    session.start(QString());
    ASSERT_TRUE(waitUntil([&] { return !failed.isEmpty(); }));
    // Late answers change nothing.
    settle();
    EXPECT_EQ(failed.size(), 1);
    EXPECT_EQ(started.size(), 0);
    const QString problem = failed.first().first().toString();
    EXPECT_TRUE(problem.startsWith(QString::fromUtf8(row.problem))) << problem.toStdString();
    // The rows without a screen cast portal have no fake whose closes could be counted.
    if (portal) {
        // The exact count also catches a session that is closed twice.
        EXPECT_EQ(portal->sessionCloses, row.sessionClosed ? 1 : 0);
    }
}

// Cancelled and unanswered requests leave a session open, so those rows expect one close. In the
// last two rows there was no session to close.
INSTANTIATE_TEST_SUITE_P(
    ScreenCast, ScreenCastFailures,
    ::testing::Values(
        FailureCase{"cancelledInTheDialog", true, true, Answer::Cancel,
                    "The screen share was cancelled: the desktop portal's dialog was closed", true},
        FailureCase{"failedByThePortal", true, true, Answer::Fail,
                    "The desktop portal could not make the screen share.", false},
        FailureCase{"noAnswerInTime", true, true, Answer::Never,
                    "The desktop portal gave no screen share within 1 second.", true},
        FailureCase{"portalMissing", false, false, Answer::Never,
                    "The desktop portal (xdg-desktop-portal) is not running", false},
        FailureCase{"portalWithoutScreenCast", true, false, Answer::Never,
                    "The desktop portal offers no screen share here", false}),
    [](const auto &info) { return std::string(info.param.name); });

// A share whose PipeWire connection is gone ends with one message, and the live view shows no
// picture of it.
TEST_F(ScreenCastSessionTest, aStreamThatCannotRunEndsTheShare)
{
    testing::FakeScreenCastPortal portal(portalSide(), Answer::Share);
    portal.remote = deadConnection();
    // Declared before the cast, which takes it by reference, so that it is destroyed after it.
    StreamFrame frame;
    ScreenCast cast(lupora(), frame, nullptr, 2000);
    QSignalSpy problem(&cast, &ScreenCast::problem);
    QSignalSpy token(&cast, &ScreenCast::restoreTokenChanged);

    cast.start();
    // The portal's part succeeds here; the trouble comes from the stream on the dead connection.
    ASSERT_TRUE(waitUntil([&] { return !problem.isEmpty(); }));
    // Gives a second message the time to show up before the count is checked.
    settle();
    EXPECT_EQ(problem.size(), 1);
    EXPECT_TRUE(problem.first().first().toString().startsWith(QStringLiteral("The screen share")))
        << problem.first().first().toString().toStdString();
    EXPECT_FALSE(cast.isRunning());
    EXPECT_FALSE(frame.hasFrame());
    EXPECT_EQ(portal.sessionCloses, 1);
    // The token comes with the portal's answer and not from the stream, so it is announced and
    // kept although the share ended.
    ASSERT_EQ(token.size(), 1);
    EXPECT_EQ(cast.restoreToken(), QStringLiteral("token-2"));
}

} // namespace
} // namespace lupora
