// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/GifAnimation.h"
#include "codecs/PictureFormat.h"
#include "codecs/PictureLimits.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace lupora {

struct DecodeOptions
{
    // When positive, a JPEG may be decoded reduced (1/8, 1/4 or 1/2 by its DCT scaling) as
    // long as the result is still at least this high; other formats decode whole.
    int minHeight = 0;
    // Pictures (and GIF canvases plus frames) above this many pixels are refused or cut. Only
    // tests and fuzzers lower it.
    qint64 maxPixels = kMaxPicturePixels;
};

// What a decoder gives back. Decoders never throw: a file that cannot be decoded gives a null
// image and an error, a damaged one the part that could be read (the rest a plain colour) and
// an error.
struct DecodedPicture
{
    // The picture, opaque Format_RGB32 (transparent parts drawn on plain white); for a GIF its
    // first frame on the logical screen. Null when nothing could be decoded.
    QImage image;
    // The picture's size as the file states it; differs from image.size() after a reduced
    // (scaled) decode. Empty when not even the header could be read.
    QSize fileSize;
    PictureFormat format = PictureFormat::Jpeg;
    // Empty when the whole file decoded; otherwise a message fit for a person.
    QString error;
    // Set only for a GIF with more than one frame: everything needed to animate it.
    std::shared_ptr<const GifAnimation> animation;

    bool isComplete() const { return error.isEmpty() && !image.isNull(); }
    bool isAnimated() const { return animation != nullptr; }
};

} // namespace lupora
