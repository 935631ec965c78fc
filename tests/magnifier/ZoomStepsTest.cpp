// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/ZoomSteps.h"

#include "graphics/IntHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace lupora {
namespace {

// The tick the Zoom menu carries after a zoom has been set: the preset when it is one.
ZoomTick tickAfter(int zoom)
{
    return isZoomPreset(zoom) ? ZoomTick::onPreset(zoom) : ZoomTick::custom();
}

// Presses a key `times` times from `zoom` the way the main window does: step from the ticked
// item, clamp, tick again.
std::vector<int> chain(int zoom, int times, int (*step)(int, ZoomTick))
{
    std::vector<int> zooms;
    for (int i = 0; i < times; ++i) {
        zoom = step(zoom, tickAfter(zoom));
        ClampInt(zoom, kMinZoomPercent, kMaxZoomPercent);
        zooms.push_back(zoom);
    }
    return zooms;
}

TEST(ZoomSteps, PlusWalksThePresetsUp)
{
    EXPECT_EQ(chain(100, 10, zoomStepUp),
              (std::vector<int>{125, 150, 175, 200, 250, 300, 400, 500, 750, 1000}));
}

TEST(ZoomSteps, MinusWalksThePresetsDown)
{
    EXPECT_EQ(chain(1000, 10, zoomStepDown),
              (std::vector<int>{750, 500, 400, 300, 250, 200, 175, 150, 125, 100}));
}

TEST(ZoomSteps, PlusBeyondTheTopPresetAddsFivePercentUpToTheClamp)
{
    EXPECT_EQ(chain(1000, 25, zoomStepUp),
              (std::vector<int>{1050, 1102, 1157, 1214, 1274, 1337, 1403, 1473, 1546,
                                1623, 1704, 1789, 1878, 1971, 2069, 2172, 2280, 2394,
                                2513, 2638, 2769, 2907, 3052, 3200, 3200}));
}

TEST(ZoomSteps, MinusBelowTheBottomPresetTakesFivePercentDownToNineteen)
{
    std::vector<int> expected{95, 91, 87, 83, 79, 76, 73, 70, 67, 64, 61, 58,
                              56, 54, 52, 50, 48, 46, 44, 42, 40, 38, 37, 36};
    for (int z = 35; z >= 19; --z)
        expected.push_back(z);
    expected.push_back(19);
    EXPECT_EQ(chain(100, static_cast<int>(expected.size()), zoomStepDown), expected);
}

TEST(ZoomSteps, CustomZoomStepsByFivePercentUntilItLandsOnAPreset)
{
    EXPECT_EQ(chain(95, 3, zoomStepUp), (std::vector<int>{99, 103, 108}));
    // 120 + 6 = 126, never 125: the preset chain starts only from a preset.
    EXPECT_EQ(zoomStepUp(120, ZoomTick::custom()), 126);
    // 105 - 5 = 100 lands on a preset; from there the chain is used.
    EXPECT_EQ(chain(105, 2, zoomStepDown), (std::vector<int>{100, 95}));
}

struct SmallZoomCase
{
    const char *name;
    int zoom;
    int up;
    int down;
};

TEST(ZoomSteps, SmallZoomsStopStepping)
{
    const SmallZoomCase cases[] = {
        {"twenty still steps both ways", 20, 21, 19},
        {"nineteen is stuck", 19, 19, 19},
        {"the minimum is stuck", 5, 5, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zoomStepUp(c.zoom, ZoomTick::custom()), c.up);
        EXPECT_EQ(zoomStepDown(c.zoom, ZoomTick::custom()), c.down);
    }
}

TEST(ZoomSteps, NothingTickedLeavesTheZoom)
{
    EXPECT_EQ(zoomStepUp(333, ZoomTick::none()), 333);
    EXPECT_EQ(zoomStepDown(333, ZoomTick::none()), 333);
}

TEST(ZoomSteps, TheTickFollowsTheZoom)
{
    EXPECT_EQ(zoomTickFor(0).kind, ZoomTick::Kind::Preset) << "before any zoom, the default";
    EXPECT_EQ(zoomTickFor(0).preset, kDefaultZoomPercent);
    EXPECT_EQ(zoomTickFor(750).kind, ZoomTick::Kind::Preset);
    EXPECT_EQ(zoomTickFor(750).preset, 750);
    EXPECT_EQ(zoomTickFor(751).kind, ZoomTick::Kind::Custom);
    EXPECT_EQ(zoomTickFor(5).kind, ZoomTick::Kind::Custom);
}

TEST(ZoomSteps, PresetCaptionsAreNumberSpacePercent)
{
    EXPECT_EQ(zoomPresetCaption(200), QStringLiteral("200 %"));
    EXPECT_EQ(zoomPresetCaption(1000), QStringLiteral("1000 %"));
}

} // namespace
} // namespace lupora
