// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/ColorSampling.h"

#include "graphics/Bitmap.h"
#include "graphics/ColorMath.h"
#include "graphics/NearestStretcher.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <span>

namespace lupora {

namespace {

// Holds the geometry of a colour grab. The square around the pointer is stretched into two small
// pictures, and sampleColor() reads the magnified one at the places samplePoints() lists. The cell
// positions, the outlines and the magnified block all rest on the same 5 x 5 grid in 32 pixels, so
// they have to change together.
constexpr int kGrabReach = 16; // pixels left of and above the pointer; one more right and below
constexpr int kPlacementLift = 18;
constexpr QPoint kCentrePixel{15, 15};
constexpr std::array kInnerCells{11, 17, 24};
// A cell is 32 / 5 = 6.4 pixels wide, so the cells begin at 0, 6.4, 12.8, 19.2 and 25.6, and each
// number here falls inside a different one.
constexpr std::array kAllCells{4, 11, 17, 24, 30};

std::span<const int> cellsOf(SampleSize size)
{
    if (size == SampleSize::Average3x3)
        return kInnerCells;
    return kAllCells;
}

// Leaves alpha alone. As this is an exclusive or, inverting the same outline twice brings the
// picture back.
constexpr QRgb kInvertMask = 0x00FFFFFF;

} // namespace

Rect grabSquareAround(QPoint cursor)
{
    // The far edges are exclusive: a pointer at x = 100 gives 84 to 117, which is 33 columns with
    // 100 in the middle.
    return MakeRect(cursor.x() - kGrabReach, cursor.y() - kGrabReach, cursor.x() + kGrabReach + 1,
                    cursor.y() + kGrabReach + 1);
}

GrabPictures grabPicturesOf(const QImage &square)
{
    GrabPictures pictures{NewBitmap24(), NewBitmap24()};
    SetBitmapSize(pictures.actualSize, kSampleSide, kSampleSide);
    SetBitmapSize(pictures.magnified, kSampleSide, kSampleSide);
    if (square.isNull() || pictures.actualSize.isNull() || pictures.magnified.isNull())
        return pictures;
    NearestStretcher stretcher;
    stretcher.stretch(square, square.rect(), pictures.actualSize, pictures.actualSize.rect());
    stretcher.stretch(square, toQRect(kMagnifiedBlock), pictures.magnified,
                      pictures.magnified.rect());
    return pictures;
}

bool insideView(QPoint cursor, QPoint origin, QSize size)
{
    return cursor.x() >= origin.x() && cursor.x() <= origin.x() + size.width() &&
           cursor.y() >= origin.y() && cursor.y() <= origin.y() + size.height();
}

std::vector<QPoint> samplePoints(SampleSize size)
{
    if (size == SampleSize::OnePixel)
        return {kCentrePixel};
    const std::span<const int> cells = cellsOf(size);
    std::vector<QPoint> points;
    points.reserve(cells.size() * cells.size());
    for (int x : cells) {
        for (int y : cells)
            points.emplace_back(x, y);
    }
    return points;
}

Rect sampleOutline(SampleSize size)
{
    switch (size) {
    case SampleSize::OnePixel:
        return MakeRect(12, 12, 20, 20);
    case SampleSize::Average3x3:
        return MakeRect(5, 5, 27, 27);
    case SampleSize::Average5x5:
        break;
    }
    return MakeRect(0, 0, kSampleSide, kSampleSide);
}

std::optional<ColorRef> sampleColor(const QImage &sample, SampleSize size)
{
    const std::vector<QPoint> points = samplePoints(size);
    // A null image has no valid point, so it ends here too, before pixel() is called.
    if (!std::all_of(points.begin(), points.end(), [&sample](QPoint p) { return sample.valid(p); }))
        return std::nullopt;
    if (size == SampleSize::OnePixel)
        return ColorRef::fromQRgb(sample.pixel(points.front()));
    // The average works on the colour numbers as the settings write them.
    QStringList values;
    values.reserve(static_cast<qsizetype>(points.size()));
    for (QPoint p : points)
        values << QString::number(ColorRef::fromQRgb(sample.pixel(p)).value());
    return AverageColorList(values, clNone);
}

void invertOutline(QImage &image, const Rect &outline)
{
    const QRect area = toQRect(outline) & image.rect();
    if (area.isEmpty() || image.depth() != 32)
        return;
    auto invert = [&image](int x, int y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        row[x] ^= kInvertMask;
    };
    // Edges are tested against the unclipped outline. One that reaches past the image thus loses
    // that side instead of gaining a false line along the image's border.
    const QRect whole = toQRect(outline);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const bool edgeRow = y == whole.top() || y == whole.bottom();
        for (int x = area.left(); x <= area.right(); ++x) {
            // One test for each pixel, so a corner is inverted once; a second inversion would undo
            // the first.
            if (edgeRow || x == whole.left() || x == whole.right())
                invert(x, y);
        }
    }
}

QPoint colorInfoPosition(QPoint cursor, QSize outer)
{
    // For a pointer at 500, 400 and a dialog of 200 x 100 this gives 400, 332.
    return {cursor.x() - outer.width() / 2, cursor.y() - outer.height() / 2 - kPlacementLift};
}

} // namespace lupora
