// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/AreaStatistics.h"

#include "color/ColorSpaces.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace lupora {

namespace {

using Histogram = std::array<qint64, 256>;

// Relative luminance as a sum of three table entries, scaled to integers so that comparing two
// pixels costs three loads and two additions.
struct LuminanceTables
{
    // Each entry is the channel's linear light times its luminance weight, times 2^24.
    std::array<std::uint32_t, 256> red{}, green{}, blue{};

    LuminanceTables()
    {
        // The weights add up to 1, so white comes to about 2^24. The sum of three entries
        // therefore stays far below the limit of 32 bits.
        constexpr double kScale = double(1 << 24);
        for (int v = 0; v < 256; ++v) {
            const double linear = linearChannel(v);
            red[v] = std::uint32_t(std::lround(0.2126 * linear * kScale));
            green[v] = std::uint32_t(std::lround(0.7152 * linear * kScale));
            blue[v] = std::uint32_t(std::lround(0.0722 * linear * kScale));
        }
    }
    std::uint32_t of(QRgb pixel) const
    {
        return red[qRed(pixel)] + green[qGreen(pixel)] + blue[qBlue(pixel)];
    }
};

const LuminanceTables &luminanceTables()
{
    // Built on the first call and shared by later ones, so the 256 power computations are not
    // repeated for each area.
    static const LuminanceTables tables;
    return tables;
}

// The lower median of the values a histogram counts.
int medianOf(const Histogram &histogram, qint64 count)
{
    // The rank of the lower middle value, counted from 1: 2 for four pixels, 3 for five. With at
    // least one pixel it is 1 or more, so empty bins at the start are never chosen.
    const qint64 middle = (count + 1) / 2;
    qint64 seen = 0;
    for (int v = 0; v < 256; ++v) {
        seen += histogram[v];
        if (seen >= middle)
            return v;
    }
    return 255;
}

// The mean rounded to the nearest integer, halves upwards. The count must not be 0.
int roundedMean(const Histogram &histogram, qint64 count)
{
    qint64 sum = 0;
    for (int v = 0; v < 256; ++v)
        sum += histogram[v] * v;
    // Adding half the divisor before an integer division rounds without floating point: a sum of 5
    // over 2 pixels gives (10 + 2) / 4 = 3.
    return int((2 * sum + count) / (2 * count));
}

// The green and blue of every pixel, grouped by its red value.
struct RedBuckets
{
    std::vector<std::uint16_t> greenBlue;
    std::array<qint64, 257> start{}; // bucket r holds greenBlue[start[r] .. start[r + 1])
};

// A counting sort. `reds` must be the red histogram of this same area, because it fixes each
// bucket's size before any pixel is placed.
RedBuckets sortByRed(const QImage &picture, const QRect &area, const Histogram &reds)
{
    RedBuckets buckets;
    buckets.greenBlue.resize(std::size_t(qint64(area.width()) * area.height()));
    // Running totals: with 3 pixels of red 0 and 2 of red 1, start begins 0, 3, 5. The last entry,
    // start[256], is the number of pixels.
    for (int r = 0; r < 256; ++r)
        buckets.start[r + 1] = buckets.start[r] + reds[r];
    // The next free place in each bucket. It is a copy, since `start` must keep the bucket limits
    // for mostCommonColor().
    std::array<qint64, 256> next{};
    std::copy_n(buckets.start.begin(), 256, next.begin());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = row[x];
            // Green goes in the high byte and blue in the low one, so green 0x12 and blue 0x34
            // become 0x1234. Alpha is dropped.
            buckets.greenBlue[std::size_t(next[qRed(pixel)]++)] =
                std::uint16_t(qGreen(pixel) << 8 | qBlue(pixel));
        }
    }
    return buckets;
}

// The most common colour and how often it occurs (the lowest such colour on a tie).
std::pair<ColorRef, qint64> mostCommonColor(const RedBuckets &buckets)
{
    // One counter for each green and blue pair, used again for every red value. It must be all
    // zero when a bucket begins.
    std::vector<std::uint32_t> counts(1 << 16, 0);
    std::uint32_t bestRgb = 0; // 0xRRGGBB
    qint64 bestCount = 0;
    for (int r = 0; r < 256; ++r) {
        const auto begin = buckets.greenBlue.begin() + buckets.start[r];
        const auto end = buckets.greenBlue.begin() + buckets.start[r + 1];
        for (auto it = begin; it != end; ++it)
            ++counts[*it];
        for (auto it = begin; it != end; ++it) {
            // Taking the count also clears it, which readies the table for the next bucket without
            // a pass over all 65536 entries. For a bucket of 5, 5, 7 the loop sees 2, 0, 1.
            const std::uint32_t count = std::exchange(counts[*it], 0); // each colour once
            const std::uint32_t rgb = std::uint32_t(r) << 16 | *it;
            // Within a bucket the pixels are in reading order, not sorted by colour, so a tie
            // needs the comparison of rgb to find the lowest.
            if (count > bestCount || (count == bestCount && count != 0 && rgb < bestRgb)) {
                bestRgb = rgb;
                bestCount = count;
            }
        }
    }
    return {ColorRef::fromRgb(int(bestRgb >> 16), int(bestRgb >> 8 & 0xFF), int(bestRgb & 0xFF)),
            bestCount};
}

} // namespace

std::optional<AreaStatistics> measureArea(const QImage &picture, const QRect &marked)
{
    const QRect area = marked & picture.rect();
    // The rows below are read as QRgb, which needs 32 bits per pixel. An empty area would also
    // make the divisions by the pixel count fail.
    if (area.isEmpty() || picture.depth() != 32)
        return std::nullopt;
    const LuminanceTables &luminance = luminanceTables();
    Histogram reds{}, greens{}, blues{};
    AreaStatistics stats;
    stats.area = area;
    std::uint32_t darkest = UINT32_MAX, brightest = 0;
    // Black has luminance 0 and is not above the starting value of `brightest`, so without this
    // flag an all-black area would never set brightestAt. The darkest needs no flag, as any
    // luminance is below UINT32_MAX.
    bool first = true;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = row[x];
            ++reds[qRed(pixel)];
            ++greens[qGreen(pixel)];
            ++blues[qBlue(pixel)];
            const std::uint32_t light = luminance.of(pixel);
            // The strict comparison keeps the first pixel in reading order when several are
            // equally dark.
            if (light < darkest) {
                darkest = light;
                stats.darkestAt = {x, y};
            }
            if (light > brightest || first) {
                brightest = light;
                stats.brightestAt = {x, y};
                first = false;
            }
        }
    }
    // pixelCount() works from stats.area, which has to be set by now.
    const qint64 count = stats.pixelCount();
    stats.mean = ColorRef::fromRgb(roundedMean(reds, count), roundedMean(greens, count),
                                   roundedMean(blues, count));
    stats.median =
        ColorRef::fromRgb(medianOf(reds, count), medianOf(greens, count), medianOf(blues, count));
    // Goes over the pixels a second time, since the bucket sizes are known only once `reds` is
    // complete.
    const auto [common, times] = mostCommonColor(sortByRed(picture, area, reds));
    stats.mostCommon = common;
    stats.mostCommonShare = double(times) / double(count);
    stats.darkest = ColorRef::fromQRgb(picture.pixel(stats.darkestAt));
    stats.brightest = ColorRef::fromQRgb(picture.pixel(stats.brightestAt));
    return stats;
}

std::vector<AreaStatisticsLine> areaStatisticsLines(const AreaStatistics &stats)
{
    auto hex = [](ColorRef colour) {
        return QStringLiteral("#%1%2%3")
            .arg(colour.red(), 2, 16, QLatin1Char('0'))
            .arg(colour.green(), 2, 16, QLatin1Char('0'))
            .arg(colour.blue(), 2, 16, QLatin1Char('0'))
            .toUpper();
    };
    auto at = [](QPoint point) {
        return QStringLiteral(" at %1, %2").arg(point.x()).arg(point.y());
    };
    const QString size =
        QStringLiteral("%1 x %2 pixels").arg(stats.area.width()).arg(stats.area.height());
    // Two decimals are always written first, so the pattern can only eat zeros after the point:
    // "12.50" becomes "12.5" and "100.00" becomes "100". A share below 0.005 % shows as "0".
    const QString share = QString::number(stats.mostCommonShare * 100, 'f', 2)
                              .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return {
        {QStringLiteral("Size"), size, size, std::nullopt},
        {QStringLiteral("Mean"), hex(stats.mean), hex(stats.mean), stats.mean},
        {QStringLiteral("Median"), hex(stats.median), hex(stats.median), stats.median},
        {QStringLiteral("Most common"),
         QStringLiteral("%1 (%2 %)").arg(hex(stats.mostCommon), share), hex(stats.mostCommon),
         stats.mostCommon},
        {QStringLiteral("Darkest"), hex(stats.darkest) + at(stats.darkestAt), hex(stats.darkest),
         stats.darkest},
        {QStringLiteral("Brightest"), hex(stats.brightest) + at(stats.brightestAt),
         hex(stats.brightest), stats.brightest},
    };
}

} // namespace lupora
