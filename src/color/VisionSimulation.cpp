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

struct TransferTables
{
    std::array<float, 256> toLinear{};
    std::array<std::uint8_t, kLinearSteps + 1> toSrgb{};

    TransferTables()
    {
        for (int v = 0; v < 256; ++v) {
            const double c = v / 255.0;
            toLinear[size_t(v)] =
                float(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        for (int i = 0; i <= kLinearSteps; ++i) {
            const double l = double(i) / kLinearSteps;
            const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
            toSrgb[size_t(i)] = std::uint8_t(std::lround(std::clamp(c, 0.0, 1.0) * 255));
        }
    }
};

const TransferTables &tables()
{
    static const TransferTables made;
    return made;
}

VisionSimulation::Matrix matrixFor(ColorVision vision)
{
    switch (vision) {
    case ColorVision::Protanopia:
        return {{{0.152286F, 1.052583F, -0.204868F},
                 {0.114503F, 0.786281F, 0.109216F},
                 {-0.003882F, -0.048116F, 1.051998F}}};
    case ColorVision::Deuteranopia:
        return {{{0.367322F, 0.860646F, -0.227968F},
                 {0.280085F, 0.672501F, 0.047413F},
                 {-0.011820F, 0.042940F, 0.968881F}}};
    case ColorVision::Tritanopia:
        return {{{1.255528F, -0.076749F, -0.178779F},
                 {-0.078411F, 0.930809F, 0.147602F},
                 {0.004733F, 0.691367F, 0.303900F}}};
    case ColorVision::Achromatopsia: {
        const std::array<float, 3> luminance{0.2126F, 0.7152F, 0.0722F};
        return {luminance, luminance, luminance};
    }
    case ColorVision::None:
        break;
    }
    return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

} // namespace

VisionSimulation::VisionSimulation(ColorVision vision)
    : m_vision(vision), m_matrix(matrixFor(vision))
{
    tables(); // made now, not in the middle of a frame
}

QRgb VisionSimulation::simulate(QRgb pixel) const
{
    const TransferTables &t = tables();
    const float r = t.toLinear[qRed(pixel)];
    const float g = t.toLinear[qGreen(pixel)];
    const float b = t.toLinear[qBlue(pixel)];
    auto channel = [&t, r, g, b](const std::array<float, 3> &row) {
        const float linear = row[0] * r + row[1] * g + row[2] * b;
        const int step = std::clamp(int(linear * kLinearSteps + 0.5F), 0, kLinearSteps);
        return int(t.toSrgb[size_t(step)]);
    };
    return qRgb(channel(m_matrix[0]), channel(m_matrix[1]), channel(m_matrix[2]));
}

void VisionSimulation::simulateRow(QRgb *pixels, int count) const
{
    if (count <= 0)
        return;
    QRgb lastIn = pixels[0];
    QRgb lastOut = simulate(lastIn);
    for (int i = 0; i < count; ++i) {
        const QRgb in = pixels[i];
        if (in != lastIn) {
            lastIn = in;
            lastOut = simulate(in);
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

} // namespace lupora
