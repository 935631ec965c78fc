// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixels/ColorRef.h"

#include <QString>

namespace lupora {

// How well text of one colour reads on another, by the two measures in use for accessibility.

// WCAG 2.x: the ratio of the lighter colour's relative luminance to the darker's, each plus
// 0.05; 1 (no contrast) to 21 (black and white). The order of the colours does not matter.
double wcagContrastRatio(ColorRef text, ColorRef background);

// The WCAG 2.x levels a ratio reaches. The thresholds are compared with the ratio as computed,
// not as shown: a ratio of 4.499 is shown as 4.50 and still fails AA, for the guidelines ask
// for "at least" the figure.
struct WcagLevels
{
    bool aa = false;       // 4.5, normal text
    bool aaLarge = false;  // 3, large text
    bool aaa = false;      // 7, normal text
    bool aaaLarge = false; // 4.5, large text
    friend bool operator==(const WcagLevels &, const WcagLevels &) = default;
};
WcagLevels wcagLevels(double ratio);

// APCA lightness contrast Lc (constants of version 0.0.98G): about -108 to 106, positive for
// dark text on a light background, negative for light text on a dark one, 0 where the two are
// too close to read. Unlike the ratio, it depends on which colour is the text.
double apcaContrast(ColorRef text, ColorRef background);

// The figures as the dialog shows them: "4.48:1" and "Lc 71.11", two decimals kept.
QString wcagRatioText(double ratio);
QString apcaText(double lc);

} // namespace lupora
