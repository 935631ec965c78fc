// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The simulated colours against the model computed here from scratch: the exact sRGB curves in
// double precision and the published matrices, so that the tables of the unit are checked, not
// restated.
#include "color/VisionSimulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lupora {
namespace {

using Matrix = double[3][3];

// Machado, Oliveira and Fernandes (2009), severity 1.0, for linear RGB.
constexpr Matrix kProtanopia = {{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.109216},
                                {-0.003882, -0.048116, 1.051998}};
constexpr Matrix kDeuteranopia = {{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}};
constexpr Matrix kTritanopia = {{1.255528, -0.076749, -0.178779},
                                {-0.078411, 0.930809, 0.147602},
                                {0.004733, 0.691367, 0.303900}};
// Rec. 709 luminance on every channel.
constexpr Matrix kAchromatopsia = {
    {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}};

double decode(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double encode(double l)
{
    l = std::clamp(l, 0.0, 1.0);
    return 255 * (l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055);
}

// The model's answer for one channel, unrounded.
std::array<double, 3> expected(const Matrix &m, QRgb pixel)
{
    const double in[3] = {decode(qRed(pixel)), decode(qGreen(pixel)), decode(qBlue(pixel))};
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i)
        out[size_t(i)] = encode(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]);
    return out;
}

struct Vision
{
    const char *name;
    ColorVision vision;
    const Matrix *matrix;
};

const Vision kVisions[] = {
    {"protanopia", ColorVision::Protanopia, &kProtanopia},
    {"deuteranopia", ColorVision::Deuteranopia, &kDeuteranopia},
    {"tritanopia", ColorVision::Tritanopia, &kTritanopia},
    {"achromatopsia", ColorVision::Achromatopsia, &kAchromatopsia},
};

// Primaries, secondaries, greys, near-blacks (where sRGB is steepest), and everyday colours.
const QRgb kColors[] = {
    qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(255, 0, 0),    qRgb(0, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 255, 0),   qRgb(0, 255, 255),  qRgb(255, 0, 255),
    qRgb(128, 128, 128), qRgb(1, 2, 3),       qRgb(5, 0, 9),      qRgb(12, 40, 3),
    qRgb(255, 140, 10),  qRgb(46, 139, 87),   qRgb(220, 20, 60),  qRgb(100, 149, 237),
    qRgb(250, 250, 210), qRgb(75, 0, 130),    qRgb(210, 105, 30), qRgb(240, 128, 128),
};

TEST(VisionSimulation, EveryColourIsWithinOneUnitOfTheModel)
{
    for (const Vision &v : kVisions) {
        SCOPED_TRACE(v.name);
        const VisionSimulation simulation(v.vision);
        for (QRgb color : kColors) {
            SCOPED_TRACE(testing::Message() << std::hex << color);
            const std::array<double, 3> want = expected(*v.matrix, color);
            const QRgb got = simulation.simulate(color);
            EXPECT_LE(std::abs(qRed(got) - want[0]), 1.0);
            EXPECT_LE(std::abs(qGreen(got) - want[1]), 1.0);
            EXPECT_LE(std::abs(qBlue(got) - want[2]), 1.0);
            EXPECT_EQ(qAlpha(got), 255);
        }
    }
}

TEST(VisionSimulation, NormalVisionChangesNothing)
{
    const VisionSimulation none;
    EXPECT_FALSE(none.changesColors());
    for (QRgb color : kColors)
        EXPECT_EQ(none.simulate(color), color);
}

// Repeated rows and runs are copied, not converted: the result must still be each pixel's own
// conversion, and nothing outside the area may change.
TEST(VisionSimulation, AnAreaIsRecolouredPixelByPixelAndNothingElse)
{
    QImage image(9, 7, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, kColors[size_t((x / 3 + y / 2 * 5) % std::size(kColors))]);
    const QImage original = image.copy();
    const VisionSimulation simulation(ColorVision::Deuteranopia);
    const QRect area(2, 1, 6, 5);
    for (int frame = 0; frame < 2; ++frame) { // again, with the row kept from the first
        QImage recolored = original.copy();
        simulation.simulate(recolored, area);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb was = original.pixel(x, y);
                const QRgb want = area.contains(x, y) ? simulation.simulate(was) : was;
                EXPECT_EQ(recolored.pixel(x, y), want) << x << "," << y;
            }
        }
    }
}

// More colours than the simulation remembers, each seen twice: a colour found in the place of
// another must never be given the other's conversion.
TEST(VisionSimulation, ColoursBeyondTheRememberedOnesAreEachTheirOwn)
{
    QImage image(512, 64, QImage::Format_RGB32);
    unsigned int seed = 7;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245U + 12345U;
            image.setPixel(x, y,
                           qRgb(int(seed >> 24), int(seed >> 16) & 255, int(seed >> 8) & 255));
        }
    }
    const VisionSimulation simulation(ColorVision::Protanopia);
    for (int pass = 0; pass < 2; ++pass) {
        QImage recolored = image.copy();
        simulation.simulate(recolored, recolored.rect());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(recolored.pixel(x, y), simulation.simulate(image.pixel(x, y)))
                    << x << "," << y;
    }
}

} // namespace
} // namespace lupora
