// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

#include <cstdint>

namespace lupora {

// A colour as Lupora stores and shows it: red in the low byte, green in the next, blue in the
// third, the reverse of QRgb. Settings, favourites and copy formats use this order; pixels in
// memory use QRgb. Convert only through the two named functions so the orders never mix.
class ColorRef
{
public:
    constexpr ColorRef() = default;
    constexpr explicit ColorRef(std::uint32_t value) : m_value(value & 0xFFFFFF) {}

    static constexpr ColorRef fromRgb(int red, int green, int blue)
    {
        return ColorRef(
            static_cast<std::uint32_t>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16));
    }
    static constexpr ColorRef fromQRgb(QRgb rgb)
    {
        return fromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }

    constexpr QRgb toQRgb() const { return qRgb(red(), green(), blue()); }
    constexpr std::uint32_t value() const { return m_value; }
    constexpr int red() const { return static_cast<int>(m_value & 0xFF); }
    constexpr int green() const { return static_cast<int>(m_value >> 8 & 0xFF); }
    constexpr int blue() const { return static_cast<int>(m_value >> 16 & 0xFF); }

    friend constexpr bool operator==(ColorRef, ColorRef) = default;

private:
    std::uint32_t m_value = 0;
};

} // namespace lupora
