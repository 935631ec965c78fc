// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MonitorMatching.h"

#include <gtest/gtest.h>

#include <ostream>

namespace lupora {

// Checks how matchMonitors pairs the toolkit's screens with the monitors the server reports. A
// screen takes the device rectangle of the monitor with its name; failing that, its own size is
// multiplied by its ratio and rounded, with its corner kept. The results follow the order of the
// screens, and the tests compare them by index.
void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

// A screen of 3200 x 1080 divided into a lower left monitor and a higher right one, as the
// toolkit shows them at a scale of 1.5: each keeps its corner, its size is divided and rounded.
const ToolkitScreen kLeft{"left", {0, 0, 853, 683}, {0, 0, 853, 667}, 1.5, true};
// Its size divides evenly by 1.5, so a name match and scaling back give the same 1920 x 1080.
const ToolkitScreen kRight{"right", {1280, 0, 1280, 720}, {1280, 0, 1280, 720}, 1.5, false};
// The height tells the two ways apart: 1024 / 1.5 is shown as 683, and 683 * 1.5 = 1024.5 rounds
// to 1025, not 1024.
const DeviceMonitor kLeftDevice{"left", {0, 0, 1280, 1024}};
const DeviceMonitor kRightDevice{"right", {1280, 0, 1920, 1080}};

TEST(MonitorMatching, EachScreenTakesTheDeviceRectangleOfItsMonitorElseItsOwnScaledBack)
{
    struct Case
    {
        const char *name;
        QList<ToolkitScreen> screens;
        QList<DeviceMonitor> devices;
        QList<QRect> expected;
    };
    // The monitor called "elsewhere" shares the right screen's corner but is not taken, so
    // position alone makes no match. In the nameless case a height of 1025 shows that the size was
    // scaled back.
    const Case cases[] = {
        {"1.5: 683 rows scaled back would be 1025; the monitor says 1024",
         {kLeft, kRight},
         {kLeftDevice, kRightDevice},
         {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}}},
        {"the server lists the monitors in another order",
         {kLeft, kRight},
         {kRightDevice, kLeftDevice},
         {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}}},
        {"no monitors known: corners kept, sizes scaled back and rounded",
         {kLeft, kRight},
         {},
         {{0, 0, 1280, 1025}, {1280, 0, 1920, 1080}}},
        {"a screen that no monitor names is scaled back",
         {kLeft, kRight},
         {kLeftDevice, {"elsewhere", {1280, 0, 1000, 1000}}},
         {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}}},
        {"a monitor that no screen shows is left out",
         {kRight},
         {kLeftDevice, kRightDevice},
         {{1280, 0, 1920, 1080}}},
        {"a nameless screen does not take a nameless monitor",
         {{"", {0, 0, 853, 683}, {0, 0, 853, 683}, 1.5, true}},
         {{"", {0, 0, 1280, 1024}}},
         {{0, 0, 1280, 1025}}},
        {"unscaled, the screen is the monitor",
         {{"screen", {0, 0, 1280, 1024}, {0, 0, 1280, 1000}, 1, true}},
         {},
         {{0, 0, 1280, 1024}}},
    };
    for (const Case &c : cases) {
        const QList<MonitorArea> areas = matchMonitors(c.screens, c.devices);
        // Stops the test on a wrong count, since the loop indexes both lists.
        ASSERT_EQ(areas.size(), c.expected.size()) << c.name;
        for (qsizetype i = 0; i < areas.size(); ++i)
            EXPECT_EQ(areas[i].device, c.expected[i]) << c.name << ", monitor " << i;
    }
}

TEST(MonitorMatching, TheToolkitsSideOfEachScreenIsKept)
{
    // The devices are given in reverse, so copying their order instead of the screens' would fail
    // here.
    const QList<MonitorArea> areas = matchMonitors({kLeft, kRight}, {kRightDevice, kLeftDevice});
    ASSERT_EQ(areas.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        const ToolkitScreen &screen = i == 0 ? kLeft : kRight;
        EXPECT_EQ(areas[i].logical, screen.logical);
        EXPECT_EQ(areas[i].logicalWorkArea, screen.logicalWorkArea);
        EXPECT_EQ(areas[i].ratio, screen.ratio);
        EXPECT_EQ(areas[i].primary, screen.primary);
    }
}

} // namespace
} // namespace lupora
