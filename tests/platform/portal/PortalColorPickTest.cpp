// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/PortalColorPick.h"

#include "FakeScreenshotPortal.h"
#include "PrivateBus.h"
#include "support/GrabAnswer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace lupora {
namespace {

using Answer = testing::FakeScreenshotPortal::Answer;

// Only red varies from case to case. Green and blue keep their own values, so swapped channels or
// one channel's trouble spilling into another would show.
TEST(PortalColorPick, unitChannelsGoToTheNearestByteWithinRange)
{
    struct Case
    {
        const char *what;
        double value;
        int byte;
    };
    // Channels scale by 255, so 0.5 gives 127.5 and goes up to 128, while 100.4 and 100.6 fall on
    // either side of a step's middle. NaN needs its own row because it fails every comparison, so
    // a plain clamp may let it through, and converting it to an integer is undefined.
    const Case cases[] = {
        {"black", 0.0, 0},
        {"white", 1.0, 255},
        {"half rounds up from 127.5", 0.5, 128},
        {"under a step's middle rounds down", 100.4 / 255, 100},
        {"past a step's middle rounds up", 100.6 / 255, 101},
        {"below range", -0.2, 0},
        {"above range", 1.7, 255},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
        {"infinite", std::numeric_limits<double>::infinity(), 255},
    };
    for (const Case &c : cases) {
        // Adds the case's text to any failure below, which would otherwise name only the shared
        // line.
        SCOPED_TRACE(c.what);
        const ColorRef colour = PortalColorPick::fromUnitChannels(c.value, 0.2, 1.0);
        EXPECT_EQ(colour.red(), c.byte);
        EXPECT_EQ(colour.green(), 51);
        EXPECT_EQ(colour.blue(), 255);
    }
}

// Gives each test a bus of its own, so the portal's name is free each time and a portal of the
// real session cannot answer instead.
class PortalColorPickTest : public ::testing::Test
{
protected:
    PortalColorPickTest()
    {
        // The Qt application has to exist before the D-Bus connections are used.
        testing::ensureApplication();
        m_bus = std::make_unique<testing::PrivateBus>();
    }

    // The two sides connect under different names, so calls between them cross the bus as between
    // two programs.
    QDBusConnection portalSide() { return m_bus->connect(QStringLiteral("portal")); }
    QDBusConnection lupora() { return m_bus->connect(QStringLiteral("lupora")); }

    std::unique_ptr<testing::PrivateBus> m_bus;
};

// The grab's square in the one colour picked.
TEST_F(PortalColorPickTest, thePortalsColourFillsTheGrab)
{
    // Created before the pick, so that the portal's name is taken by the time the pick asks for
    // it.
    testing::FakeScreenshotPortal portal(portalSide(), Answer::File);
    portal.pickedColor[0] = 1.0;
    portal.pickedColor[1] = 0.2;
    portal.pickedColor[2] = 0.0;
    const testing::GrabAnswer answer =
        testing::waitForAnswer(new PortalColorPick(lupora(), QRect(5, 5, 33, 33), nullptr, 2000));
    EXPECT_EQ(answer.answers, 1);
    EXPECT_TRUE(answer.letGo);
    // Fatal, because reading pixels from a missing or smaller picture would be out of range; the
    // message shows the problem the pick reported.
    ASSERT_EQ(answer.picture.size(), QSize(33, 33)) << answer.problem.toStdString();
    // 0.2 * 255 = 51. The corner and the centre, 16 of 33, together show that the fill reaches
    // past a single pixel.
    EXPECT_EQ(answer.picture.pixel(0, 0), qRgb(255, 51, 0));
    EXPECT_EQ(answer.picture.pixel(16, 16), qRgb(255, 51, 0));
}

TEST_F(PortalColorPickTest, aCancelledPickSaysSo)
{
    testing::FakeScreenshotPortal portal(portalSide(), Answer::Cancel);
    const testing::GrabAnswer answer =
        testing::waitForAnswer(new PortalColorPick(lupora(), QRect(0, 0, 33, 33), nullptr, 2000));
    EXPECT_EQ(answer.answers, 1);
    EXPECT_TRUE(answer.letGo);
    EXPECT_TRUE(answer.picture.isNull());
    // Compares the beginning only, so the rest of the message may change without breaking the
    // test.
    EXPECT_TRUE(answer.problem.startsWith(QStringLiteral("The colour pick was cancelled")))
        << answer.problem.toStdString();
}

TEST(PortalColorPick, anAnswerWithoutAColourHasNone)
{
    EXPECT_FALSE(PortalColorPick::colorOf({}));
    // The key is right but the value is a lone number and not a structure of three, which must
    // count as no colour too.
    EXPECT_FALSE(PortalColorPick::colorOf({{QStringLiteral("color"), 0.5}}));
}

} // namespace
} // namespace lupora
