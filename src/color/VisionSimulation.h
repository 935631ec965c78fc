// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

namespace lupora {

// The ways of seeing colour the view can show a picture as: full protanopia, deuteranopia and
// tritanopia (a missing cone type), and achromatopsia (luminance alone). The numbers are stored.
enum class ColorVision { None = 0, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };
inline constexpr int kColorVisionCount = 5;

// Recolours sRGB pixels as a person with `vision` sees them: each colour is taken to linear light,
// multiplied by the vision's 3x3 matrix (Machado, Oliveira and Fernandes 2009 at full severity;
// the Rec. 709 luminance for achromatopsia) and taken back to sRGB. Both steps are tables: each
// matrix entry times the linear light of each 8-bit value, in fixed point, and the way back from
// linear light; so a pixel costs twelve lookups and a few additions, never a pow().
class VisionSimulation
{
public:
    using Matrix = std::array<std::array<double, 3>, 3>;

    explicit VisionSimulation(ColorVision vision = ColorVision::None);

    ColorVision vision() const { return m_vision; }
    bool changesColors() const { return m_vision != ColorVision::None; }

    // The opaque pixel `pixel` shows as.
    QRgb simulate(QRgb pixel) const;
    // Recolours `count` pixels in place; a run of equal pixels costs one conversion, and a colour
    // converted lately is looked up rather than converted again.
    void simulateRow(QRgb *pixels, int count) const;
    // Recolours the part `area` of `image` (32 bits per pixel) in place. A row equal to the one
    // above it, as a magnified picture has many, is copied rather than converted. Not for use
    // from two threads at once: the row it compares with is kept between calls, so that a
    // stream of frames allocates nothing.
    void simulate(QImage &image, const QRect &area) const;
    // Recolours the frame `from` into `to`, where `to` holds the recolouring of `before`: only
    // the pixels that differ from `before` are converted, and `before` becomes a copy of `from`.
    // A frame of a screen that changed in one place costs a comparison and that place. When
    // `before` is null or of another size or format, the whole frame is converted. `from` must
    // be 32 bits per pixel; `to` is opaque whatever the top byte of `from`.
    void simulateChanges(const QImage &from, QImage &before, QImage &to) const;

private:
    // terms[out][in][v]: the matrix entry (out, in) times the linear light of value v of
    // channel `in`, in steps of the table back to sRGB with a few bits of fraction.
    using Terms = std::array<std::array<std::array<std::int32_t, 256>, 3>, 3>;
    // A colour lately converted and what it became. A screen shows few colours (text, flat
    // controls, anti-aliased edges between them), so most pixels of a frame are found here.
    struct Remembered
    {
        QRgb in = ~QRgb(0); // no colour: the colours kept have their top byte clear
        QRgb out = 0;
    };
    static constexpr int kRememberedBits = 12;

    QRgb remembered(QRgb pixel) const;

    ColorVision m_vision;
    Terms m_terms;
    mutable std::vector<QRgb> m_rowAbove; // the row above as it was before its conversion
    // Indexed by a hash of the colour; a new colour takes the place of the one there.
    mutable std::array<Remembered, std::size_t(1) << kRememberedBits> m_remembered{};
};

} // namespace lupora
