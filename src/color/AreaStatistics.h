// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixels/ColorRef.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace lupora {

// What a marked area of a picture holds, in the picture's own pixels.
struct AreaStatistics
{
    QRect area; // the part of the picture measured: the marked area clipped to the picture
    ColorRef mean;
    // Each channel's median on its own (for an even count, the lower of the two middle values),
    // so this colour need not occur in the area.
    ColorRef median;
    ColorRef mostCommon;
    double mostCommonShare = 0; // of the area's pixels, 0..1
    // By relative luminance; the first such pixel in reading order.
    ColorRef darkest;
    QPoint darkestAt;
    ColorRef brightest;
    QPoint brightestAt;

    qint64 pixelCount() const { return qint64(area.width()) * area.height(); }
};

// The statistics of `marked` within `picture` (32 bits per pixel; alpha is ignored). Nothing
// when the two do not meet. The most common colour is counted exactly, for areas of any size:
// the pixels are first sorted into one bucket per red value, so that each bucket's green and
// blue are counted in a table that stays in the processor's cache.
std::optional<AreaStatistics> measureArea(const QImage &picture, const QRect &marked);

// One line of the statistics as the panel shows it: what it is, its value in words, the text
// its Copy button copies, and the colour it names, if any.
struct AreaStatisticsLine
{
    QString caption;
    QString value;
    QString copied;
    std::optional<ColorRef> colour;
};
std::vector<AreaStatisticsLine> areaStatisticsLines(const AreaStatistics &stats);

} // namespace lupora
