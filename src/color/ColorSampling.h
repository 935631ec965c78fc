// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/Rect.h"
#include "pixels/ColorRef.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace lupora {

// The arithmetic of a colour grab: the square captured around the pointer, the block of it
// that is magnified into the sample, where the sample is read for each sampling size, and where
// the Color Info dialog goes.

// The sample is a 5 x 5 block of screen pixels magnified (nearest pixel) to 32 x 32.
inline constexpr int kSampleSide = 32;
// The 33 x 33 screen square centred on the pointer's pixel.
Rect grabSquareAround(QPoint cursor);
// The 5 x 5 block of that square centred on the pointer's pixel (columns and rows 14 to 18):
// it becomes the sample, so that its centre cell, and the centres of the 3x3 and 5x5 blocks
// sampled, are the pointer's pixel.
inline constexpr Rect kMagnifiedBlock{14, 14, 19, 19};

// The two pictures of a grab made from the captured square: the square squeezed into
// kSampleSide pixels ("Actual Size"; a nearest-pixel squeeze keeps the centre pixel), and the
// magnified block (the sample). Null images when memory cannot be had.
struct GrabPictures
{
    QImage actualSize;
    QImage magnified;
};
GrabPictures grabPicturesOf(const QImage &square);

// Whether `cursor` lies over a view whose visible area starts at `origin` and is `size` large;
// both far edges count as inside.
bool insideView(QPoint cursor, QPoint origin, QSize size);

enum class SampleSize { OnePixel, Average3x3, Average5x5 };

// The sample's pixels that make up a sampling, column by column (x outer, y inner). On the
// magnified block they fall in the centres of its cells: the centre cell, the inner nine cells
// or all 25.
std::vector<QPoint> samplePoints(SampleSize size);
// The outline drawn (inverted) on the magnified picture around the cells sampled.
Rect sampleOutline(SampleSize size);
// The sampled colour: the pixel itself, or each channel's average truncated. None when the
// sample does not hold every point (a dialog that shows a favourite has no sample).
std::optional<ColorRef> sampleColor(const QImage &sample, SampleSize size);
// Inverts the one-pixel outline of `outline` (right and bottom exclusive) in `image`, each
// pixel once, corners included, clipped to the image.
void invertOutline(QImage &image, const Rect &outline);

// Where the Color Info dialog of outer size `outer` opens for a grab at `cursor`: centred on
// the pointer, 18 pixels higher. It is not kept on a screen: near an edge it may stand partly
// off it, as the square it shows does.
QPoint colorInfoPosition(QPoint cursor, QSize outer);

} // namespace lupora
