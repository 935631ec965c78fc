// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/ContrastMeasures.h"

#include "color/ColorSpaces.h"

#include <algorithm>
#include <cmath>

namespace lupora {

namespace {

// Computes two independent contrast figures for a text and background colour and formats them for
// display. The WCAG path uses sRGB linear light and ignores which colour is the text, while the
// APCA path has its own luminance curve and a sign that depends on it.
double relativeLuminance(ColorRef c)
{
    return 0.2126 * linearChannel(c.red()) + 0.7152 * linearChannel(c.green()) +
           0.0722 * linearChannel(c.blue());
}

// APCA's own estimate of screen luminance: a plain 2.4 power curve without sRGB's straight
// segment, then a soft clamp that lifts near-blacks, where displays flare.
double apcaLuminance(ColorRef c)
{
    const auto channel = [](int value) { return std::pow(value / 255.0, 2.4); };
    const double y = 0.2126729 * channel(c.red()) + 0.7151522 * channel(c.green()) +
                     0.0721750 * channel(c.blue());
    constexpr double blackThreshold = 0.022;
    constexpr double blackClamp = 1.414;
    // Black, with y = 0, is lifted to about 0.0045.
    return y > blackThreshold ? y : y + std::pow(blackThreshold - y, blackClamp);
}

} // namespace

double wcagContrastRatio(ColorRef text, ColorRef background)
{
    const double a = relativeLuminance(text);
    const double b = relativeLuminance(background);
    // The 0.05 also keeps the divisor above zero: white and black give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

WcagLevels wcagLevels(double ratio)
{
    return {.aa = ratio >= 4.5, .aaLarge = ratio >= 3, .aaa = ratio >= 7, .aaaLarge = ratio >= 4.5};
}

double apcaContrast(ColorRef text, ColorRef background)
{
    constexpr double normalBackground = 0.56, normalText = 0.57;   // dark text on light
    constexpr double reverseBackground = 0.65, reverseText = 0.62; // light text on dark
    constexpr double scale = 1.14;
    constexpr double lowOffset = 0.027;
    constexpr double lowClip = 0.1;
    constexpr double smallestDifference = 0.0005;

    const double yText = apcaLuminance(text);
    const double yBackground = apcaLuminance(background);
    if (std::abs(yBackground - yText) < smallestDifference)
        return 0;
    if (yBackground > yText) {
        const double sapc =
            (std::pow(yBackground, normalBackground) - std::pow(yText, normalText)) * scale;
        // Differences under the clip count as no contrast, so the smallest positive result is
        // about (0.1 - 0.027) * 100 = 7.3. Black on white gives about 106.04.
        return sapc < lowClip ? 0 : (sapc - lowOffset) * 100;
    }
    const double sapc =
        (std::pow(yBackground, reverseBackground) - std::pow(yText, reverseText)) * scale;
    // The offset is added here because the value is negative; it moves the result towards zero, as
    // above. White on black gives about -107.88.
    return sapc > -lowClip ? 0 : (sapc + lowOffset) * 100;
}

QString wcagRatioText(double ratio)
{
    return QString::number(ratio, 'f', 2) + QStringLiteral(":1");
}

QString apcaText(double lc)
{
    // No "-0.00" for a contrast that rounds away.
    const double shown = std::round(lc * 100) / 100;
    // Negative zero equals 0, so -0.004 rounds to it and is shown as "Lc 0.00".
    return QStringLiteral("Lc ") + QString::number(shown == 0 ? 0.0 : shown, 'f', 2);
}

} // namespace lupora
