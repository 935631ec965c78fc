// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/VisionSimulation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace lupora {

namespace {

// Steps of linear light in the table back to sRGB: fine enough that the darkest colours, where
// sRGB is steepest, land within a fraction of a unit of the exact curve.
constexpr int kLinearSteps = 16383;
// Bits of fraction below one step in the summed terms, so that three roundings stay small.
constexpr int kFractionBits = 4;

// The inverse of the curve in toSrgb. Values 0 to 10 fall on the straight part, as 10 / 255 is
// about 0.039; 255 gives 1.
double linearOf(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Linear light in steps of 1 / kLinearSteps to the sRGB value that shows it.
const std::array<std::uint8_t, kLinearSteps + 1> &toSrgb()
{
    // Built once, on the first call. Steps 0 to 51 take the straight part, as 51 / 16383 is about
    // 0.0031.
    static const auto table = [] {
        std::array<std::uint8_t, kLinearSteps + 1> made{};
        for (int i = 0; i <= kLinearSteps; ++i) {
            const double l = double(i) / kLinearSteps;
            const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
            made[size_t(i)] = std::uint8_t(std::lround(std::clamp(c, 0.0, 1.0) * 255));
        }
        return made;
    }();
    return table;
}

// Rows are the channels that come out, columns those that go in, both in the order red, green,
// blue, and the factors apply to linear light. ColorVision::None gives the identity.
VisionSimulation::Matrix matrixFor(ColorVision vision)
{
    switch (vision) {
    case ColorVision::Protanopia:
        return {{{0.152286, 1.052583, -0.204868},
                 {0.114503, 0.786281, 0.109216},
                 {-0.003882, -0.048116, 1.051998}}};
    case ColorVision::Deuteranopia:
        return {{{0.367322, 0.860646, -0.227968},
                 {0.280085, 0.672501, 0.047413},
                 {-0.011820, 0.042940, 0.968881}}};
    case ColorVision::Tritanopia:
        return {{{1.255528, -0.076749, -0.178779},
                 {-0.078411, 0.930809, 0.147602},
                 {0.004733, 0.691367, 0.303900}}};
    case ColorVision::Achromatopsia: {
        // Three equal rows give three equal channels, a grey. The weights add up to 1, so white
        // stays white.
        const std::array<double, 3> luminance{0.2126, 0.7152, 0.0722};
        return {luminance, luminance, luminance};
    }
    case ColorVision::None:
        break;
    }
    return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

} // namespace

// Does the multiplications ahead, so that simulate needs three look-ups and a sum per channel. For
// Achromatopsia the terms of 255 are 55728, 187474 and 18926; they add up to 262128, which is
// 16383 * 16, the full step.
VisionSimulation::VisionSimulation(ColorVision vision) : m_vision(vision), m_terms()
{
    const Matrix matrix = matrixFor(vision);
    for (size_t out = 0; out < 3; ++out) {
        for (size_t in = 0; in < 3; ++in) {
            for (int v = 0; v < 256; ++v)
                m_terms[out][in][size_t(v)] = std::int32_t(std::lround(
                    matrix[out][in] * linearOf(v) * kLinearSteps * (1 << kFractionBits)));
        }
    }
    toSrgb(); // made now, not in the middle of a frame
}

QRgb VisionSimulation::simulate(QRgb pixel) const
{
    const std::uint8_t *back = toSrgb().data();
    const auto r = size_t(qRed(pixel));
    const auto g = size_t(qGreen(pixel));
    const auto b = size_t(qBlue(pixel));
    auto channel = [this, back, r, g, b](size_t out) {
        const std::int32_t sum = m_terms[out][0][r] + m_terms[out][1][g] + m_terms[out][2][b];
        // Adding half a step (8) before the shift by 4 rounds to the nearest step. Negative
        // factors can push the sum below 0, as for pure blue in Protanopia's red, and factors
        // above 1 past the last step, so the index is clamped to the table.
        const std::int32_t step = (sum + (1 << (kFractionBits - 1))) >> kFractionBits;
        return int(back[std::clamp(step, 0, kLinearSteps)]);
    };
    return qRgb(channel(0), channel(1), channel(2));
}

// Each colour has one slot, picked by the top bits of the wrapped product; another colour landing
// there replaces it, which costs time but never gives a wrong answer, as `in` is compared first.
// Alpha is masked off, since simulate ignores it. Though const, this writes to the object, so two
// threads must not share one.
QRgb VisionSimulation::remembered(QRgb pixel) const
{
    const QRgb colour = pixel & RGB_MASK;
    Remembered &slot = m_remembered[(colour * 2654435761U) >> (32 - kRememberedBits)];
    if (slot.in != colour)
        slot = {colour, simulate(colour)};
    return slot.out;
}

void VisionSimulation::simulateRow(QRgb *pixels, int count) const
{
    if (count <= 0)
        return;
    // Runs of equal pixels are answered from the last result without a look at the slots.
    QRgb lastIn = pixels[0];
    QRgb lastOut = remembered(lastIn);
    for (int i = 0; i < count; ++i) {
        const QRgb in = pixels[i];
        if (in != lastIn) {
            lastIn = in;
            lastOut = remembered(in);
        }
        pixels[i] = lastOut;
    }
}

void VisionSimulation::simulate(QImage &image, const QRect &area) const
{
    const QRect part = area & image.rect();
    if (part.isEmpty() || image.depth() != 32)
        return;
    const int width = part.width();
    const size_t rowBytes = size_t(width) * sizeof(QRgb);
    m_rowAbove.resize(size_t(width));
    for (int y = part.top(); y <= part.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y)) + part.left();
        // The row above is already simulated in the image, so the comparison uses its original,
        // saved in m_rowAbove. When the rows match, the finished row is copied and m_rowAbove
        // still holds the right content for the next one. In the first row it is left from an
        // earlier call and must not be used.
        if (y > part.top() && std::memcmp(row, m_rowAbove.data(), rowBytes) == 0) {
            std::memcpy(row,
                        reinterpret_cast<const QRgb *>(image.constScanLine(y - 1)) + part.left(),
                        rowBytes);
            continue;
        }
        std::memcpy(m_rowAbove.data(), row, rowBytes);
        simulateRow(row, width);
    }
}

void VisionSimulation::simulateChanges(const QImage &from, QImage &before, QImage &to) const
{
    // The caller keeps `before` and `to` between calls; a null or mismatched image starts afresh.
    // The kind of vision is not compared, so a pair belongs to one simulation. Rows are read as
    // QRgb below, so `from` needs four bytes a pixel.
    if (before.isNull() || before.size() != from.size() || before.format() != from.format() ||
        to.size() != from.size()) {
        before = from.copy();
        to = from.convertToFormat(QImage::Format_RGB32);
        simulate(to, to.rect());
        return;
    }
    const int width = from.width();
    const size_t rowBytes = size_t(width) * sizeof(QRgb);
    for (int y = 0; y < from.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(from.constScanLine(y));
        auto *was = reinterpret_cast<QRgb *>(before.scanLine(y));
        if (std::memcmp(in, was, rowBytes) == 0)
            continue;
        auto *out = reinterpret_cast<QRgb *>(to.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Both are updated together, so `to` stays the simulation of `before`.
            if (in[x] != was[x]) {
                was[x] = in[x];
                out[x] = remembered(in[x]);
            }
        }
    }
}

} // namespace lupora
