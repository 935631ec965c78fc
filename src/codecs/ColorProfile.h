// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace lupora {

struct DecodedPicture;
struct DecodeOptions;

// The colour space a file states for its pixels, where it differs from sRGB, and the conversion
// of those pixels to sRGB (with Little CMS), so that what the view shows and the colour grab
// picks are the colours the picture means. A profile that cannot be read, is neither RGB nor
// grey, or is sRGB already converts nothing, so that ordinary pictures pay nothing.
class ColorProfile
{
public:
    // The x, y chromaticities of white and of the three primaries, as PNG's cHRM gives them.
    struct Chromaticities
    {
        double whiteX, whiteY, redX, redY, greenX, greenY, blueX, blueY;
    };

    // sRGB: converts nothing.
    ColorProfile() = default;

    // An embedded ICC profile. The conversion is made once for each profile (kept by its bytes),
    // so that the pictures of one camera share it.
    static ColorProfile fromIcc(QByteArrayView icc);

    // PNG's gAMA (the file's gamma, 0.45455 for the common 2.2) and cHRM. As common viewers
    // do, a gamma near 1/2.2 with no primaries or sRGB's counts as sRGB.
    static ColorProfile fromGamma(double fileGamma, const std::optional<Chromaticities> &primaries);

    // Colours a file states as numbers rather than as a profile (AVIF's and HEIF's nclx box):
    // the code points of their primaries and transfer, as video formats number them. As common
    // viewers do, BT.709's transfer counts as sRGB's. sRGB's own primaries and transfer, unknown
    // primaries and the transfers of high dynamic range (which would need tone mapping) convert
    // nothing.
    static ColorProfile fromCodePoints(int primaries, int transfer);

    bool convertsAnything() const { return m_conversion != nullptr; }

    // The profile's own name ("Display P3"); empty for sRGB.
    QString name() const;

    // What the conversion says in the status bar ("Display P3 -> sRGB"); empty for sRGB.
    QString conversionText() const;

    // Converts a 32-bit picture (RGB32 or ARGB32, not premultiplied) in place to sRGB; alpha
    // stays as it is.
    void convertToSrgb(QImage &image) const;

    // The same for `count` pixels of one row. A decoder converts each row as it has written
    // it, while the row is still in the cache, rather than the whole picture again after.
    void convertRowToSrgb(QRgb *pixels, int count) const;

    struct Conversion;

private:
    explicit ColorProfile(std::shared_ptr<const Conversion> conversion);

    std::shared_ptr<const Conversion> m_conversion;
};

// Converts `picture` to sRGB as `profile` says, unless `options` ask for the stored numbers, and
// names the conversion in its profileText ("Display P3 -> sRGB").
void applyColorProfile(DecodedPicture &picture, const ColorProfile &profile,
                       const DecodeOptions &options);

// Names the conversion of `profile` in the picture's profileText, for a decoder that converted
// its rows itself.
void nameColorProfile(DecodedPicture &picture, const ColorProfile &profile);

// The profile a decoder converts its rows by: the embedded ICC profile's bytes when `options`
// ask for the conversion, else sRGB (nothing).
ColorProfile iccProfileFor(QByteArrayView icc, const DecodeOptions &options);

// The same for an embedded ICC profile's bytes (none: nothing), read only when `options` ask for
// the conversion.
void applyIccProfile(DecodedPicture &picture, QByteArrayView icc, const DecodeOptions &options);

} // namespace lupora
