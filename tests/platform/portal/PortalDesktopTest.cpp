// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/PortalDesktop.h"

#include "FakeScreenCastPortal.h"
#include "FakeScreenshotPortal.h"
#include "PrivateBus.h"
#include "platform/portal/PortalRequest.h"
#include "support/GrabAnswer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lupora {
namespace {

using Answer = testing::FakeScreenshotPortal::Answer;

// Checks PortalDesktop against fake portals on a private D-Bus bus, so no real desktop takes part.
// A test puts a fake on one connection, sets what it offers, builds the desktop on a second
// connection and runs the event loop until the answers are in. What the portal offers must be set
// before the desktop is built, because the desktop asks at its start. Picture checks rely on a
// colour worked out from the position: (39, 29) gives red 195, green 203 and blue 90, so a shifted
// cut shows up as a wrong colour.
QRgb desktopColour(int x, int y)
{
    return qRgb(x * 5, y * 7, 90);
}

class PortalDesktopTest : public ::testing::Test
{
protected:
    // The application object comes first because Qt's D-Bus connections expect one to exist.
    PortalDesktopTest()
    {
        testing::ensureApplication();
        m_bus = std::make_unique<testing::PrivateBus>();
    }

    // The desktop's picture as the portal would write it: 40 x 30 pixels in desktopColour.
    QString writeDesktopPicture()
    {
        QImage desktop(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < desktop.height(); ++y)
            for (int x = 0; x < desktop.width(); ++x)
                desktop.setPixel(x, y, desktopColour(x, y));
        const QString path = m_files.filePath(QStringLiteral("screenshot.png"));
        // PNG keeps the pixels exactly, so the tests can compare colours for equality after the
        // round trip through the file.
        EXPECT_TRUE(desktop.save(path, "PNG"));
        return path;
    }

    // Portal and desktop get separate connections, so their calls cross the bus as they would
    // between two processes. Each call opens a new connection.
    QDBusConnection portalSide() { return m_bus->connect(QStringLiteral("portal")); }
    QDBusConnection lupora() { return m_bus->connect(QStringLiteral("lupora")); }

    // Removed with the fixture, together with the pictures written into it.
    QTemporaryDir m_files;
    // Held by pointer so that a test can swap in a fresh bus in the middle of its run.
    std::unique_ptr<testing::PrivateBus> m_bus;
};

// Nothing owns the portal's name on this bus, so the capabilities must equal a default-constructed
// set and a grab of the visible screen must bring no pixels.
TEST_F(PortalDesktopTest, declaresOnlyWhatItCanDoWithoutAStream)
{
    PortalDesktop desktop(lupora());
    EXPECT_EQ(desktop.capabilities(), DesktopCapabilities{});
    EXPECT_EQ(desktop.framePresenter(), nullptr);
    EXPECT_EQ(desktop.screen().grabVisible(QRect(0, 0, 10, 10)).pixels, nullptr);
}

// Lets the portal answer what the desktop asked at its start.
void settle()
{
    // The whole half second passes even if the answer is already in: a capability that stays off
    // gives no event to wait for.
    const QDeadlineTimer deadline(500);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A window chosen in the portal's dialog, and the portal's colour picker, are offered only where
// the portal says it has them.
TEST_F(PortalDesktopTest, offersTheWindowChooserOfAPortalThatSharesWindows)
{
    // The types are bits: 1 is a monitor and 2 a window, so 3 offers both and 1 offers no window.
    for (const uint types : {1u, 3u}) {
        SCOPED_TRACE(types);
        m_bus = std::make_unique<testing::PrivateBus>(); // a portal of its own each time
        testing::FakeScreenCastPortal portal(portalSide(),
                                             testing::FakeScreenCastPortal::Answer::Never);
        portal.availableSourceTypes = types;
        PortalDesktop desktop(lupora());
        settle();
        EXPECT_EQ(desktop.capabilities().chosenWindow, types == 3u);
    }
}

// The portal's chooser closed without a window: one message, and the grab lets go.
TEST_F(PortalDesktopTest, aCancelledWindowChoiceSaysSo)
{
    testing::FakeScreenCastPortal portal(portalSide(),
                                         testing::FakeScreenCastPortal::Answer::Cancel);
    portal.availableSourceTypes = 3;
    // The second argument is the time limit in milliseconds, long enough here for the cancelled
    // answer to come before it runs out.
    PortalDesktop desktop(lupora(), 2000);
    const testing::GrabAnswer answer = testing::waitForAnswer(desktop.grabChosenWindow(nullptr));
    EXPECT_EQ(answer.answers, 1);
    EXPECT_TRUE(answer.letGo);
    EXPECT_TRUE(answer.picture.isNull());
    EXPECT_TRUE(answer.problem.startsWith(QStringLiteral("The screen share was cancelled")))
        << answer.problem.toStdString();
    // The portal offers 3, but the request names the window bit alone, so the dialog is not asked
    // for monitors.
    EXPECT_EQ(portal.selectOptions.value(QStringLiteral("types")), QVariant(2u));
}

// The fake stands alone on its bus with no screen cast beside it, so the window chooser must stay
// off in both rounds while the colour picker follows the version.
TEST_F(PortalDesktopTest, offersTheColourPickerOfAScreenshotPortalFromItsSecondVersion)
{
    for (const uint version : {1u, 2u}) {
        SCOPED_TRACE(version);
        m_bus = std::make_unique<testing::PrivateBus>();
        // The answer kind does not matter here: the test asks for no screenshot and looks at the
        // capabilities alone.
        testing::FakeScreenshotPortal portal(portalSide(), Answer::Never);
        portal.version = version;
        PortalDesktop desktop(lupora());
        settle();
        EXPECT_EQ(desktop.capabilities().colorPicker, version == 2u);
        EXPECT_FALSE(desktop.capabilities().chosenWindow);
    }
}

// Paste From > Entire Desktop: the portal's picture cut to the area asked for, black past it;
// its file is read at once and left where the portal put it.
TEST_F(PortalDesktopTest, aScreenshotGivesTheAreaOfTheDesktopPicture)
{
    const QString file = writeDesktopPicture();
    testing::FakeScreenshotPortal portal(portalSide(), Answer::File, file);
    PortalDesktop desktop(lupora());

    // The area reaches past the 40 x 30 picture on three sides: it covers x from -5 to 44 and y
    // from 10 to 39. Result pixel (px, py) is desktop pixel (px - 5, py + 10), so the picture
    // fills columns 5 to 44 and rows 0 to 19 of the result.
    const QRect area(-5, 10, 50, 30);
    const testing::GrabAnswer answer = testing::waitForAnswer(desktop.grabOnce(area, nullptr));
    ASSERT_EQ(answer.answers, 1);
    EXPECT_TRUE(answer.problem.isEmpty()) << answer.problem.toStdString();
    EXPECT_TRUE(answer.letGo);
    // Stops the test on a wrong size, because the pixel reads below would otherwise fall outside
    // the image.
    ASSERT_EQ(answer.picture.size(), area.size());
    EXPECT_EQ(answer.picture.format(), QImage::Format_RGB32);
    // The two corners of the part that holds picture: (5, 0) is desktop (0, 10) and (44, 19) is
    // desktop (39, 29), the picture's last pixel.
    EXPECT_EQ(answer.picture.pixel(5, 0), desktopColour(0, 10));
    EXPECT_EQ(answer.picture.pixel(44, 19), desktopColour(39, 29));
    // One step past each edge: desktop x is -1 here, 40 in the next check, and y is 30 in the
    // last.
    EXPECT_EQ(answer.picture.pixel(4, 0), qRgb(0, 0, 0));
    EXPECT_EQ(answer.picture.pixel(45, 0), qRgb(0, 0, 0));
    EXPECT_EQ(answer.picture.pixel(5, 20), qRgb(0, 0, 0));

    EXPECT_EQ(portal.calls, 1);
    EXPECT_EQ(portal.lastOptions.value(QStringLiteral("interactive")), QVariant(false));
    // The token lets the caller work out the request's path before the call returns, so a quick
    // Response is not missed.
    EXPECT_FALSE(portal.lastOptions.value(QStringLiteral("handle_token")).toString().isEmpty());
    EXPECT_TRUE(QFile::exists(file));
}

// One way a screenshot can fail. The two flags choose among a full fake, a name owned without the
// interface, and no portal at all; the answer counts only when the fake is built.
struct FailureCase
{
    const char *name;
    bool portalRuns; // the portal's name is owned at all
    // Looked at only when portalRuns is set.
    bool offersScreenshot;
    Answer answer;
    const char *problem; // the one message the grab gives
};

class PortalScreenshotFailures : public PortalDesktopTest,
                                 public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(PortalScreenshotFailures, giveOneClearMessage)
{
    const FailureCase &row = GetParam();
    // Declared outside the branch so that the fake lives until the grab has answered.
    std::unique_ptr<testing::FakeScreenshotPortal> portal;
    // Kept in a variable because the service name belongs to this connection, which must stay in
    // use for the whole test.
    QDBusConnection portalBus = portalSide();
    // The file missing.png is never written, so the row that answers with a file names one that
    // cannot be read.
    if (row.portalRuns && row.offersScreenshot)
        portal = std::make_unique<testing::FakeScreenshotPortal>(
            portalBus, row.answer, m_files.filePath(QStringLiteral("missing.png")));
    else if (row.portalRuns)
        portalBus.registerService(PortalRequest::Service);
    // A limit of 300 ms keeps the row without an answer short; its message is expected to speak of
    // 1 second.
    PortalDesktop desktop(lupora(), 300);

    const testing::GrabAnswer answer =
        testing::waitForAnswer(desktop.grabOnce(QRect(0, 0, 10, 10), nullptr));
    EXPECT_EQ(answer.answers, 1);
    EXPECT_TRUE(answer.picture.isNull());
    EXPECT_TRUE(answer.letGo);
    // Compares the start alone, so a row may leave out how the message goes on.
    EXPECT_TRUE(answer.problem.startsWith(QString::fromUtf8(row.problem)))
        << answer.problem.toStdString();
}

// The row names become part of the test names, where googletest takes letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Screenshot, PortalScreenshotFailures,
    ::testing::Values(
        FailureCase{"cancelled", true, true, Answer::Cancel,
                    "The screenshot was cancelled: the desktop portal's dialog was closed"},
        FailureCase{"failed", true, true, Answer::Fail,
                    "The desktop portal could not make the screenshot."},
        FailureCase{"noAnswerInTime", true, true, Answer::Never,
                    "The desktop portal gave no screenshot within 1 second."},
        FailureCase{"fileGoneBeforeItIsRead", true, true, Answer::File,
                    "The desktop portal's screenshot "},
        FailureCase{"portalMissing", false, false, Answer::Never,
                    "The desktop portal (xdg-desktop-portal) is not running"},
        FailureCase{"portalWithoutScreenshot", true, false, Answer::Never,
                    "The desktop portal offers no screenshot here"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
