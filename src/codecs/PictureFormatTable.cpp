// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The formats Lupora reads, one row each. A new format is its decoder and a row here.
#include "codecs/BmpDecoder.h"
#include "codecs/GifDecoder.h"
#include "codecs/JpegDecoder.h"
#include "codecs/PictureFormat.h"
#include "codecs/PngDecoder.h"
#include "codecs/TiffDecoder.h"
#include "codecs/WebpDecoder.h"

namespace lupora {

namespace {

bool isJpeg(QByteArrayView head)
{
    return head.startsWith(QByteArrayView("\xff\xd8\xff", 3));
}

bool isPng(QByteArrayView head)
{
    return head.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8));
}

bool isGif(QByteArrayView head)
{
    return head.startsWith("GIF87a") || head.startsWith("GIF89a");
}

// A RIFF container whose form type is WEBP.
bool isWebp(QByteArrayView head)
{
    return head.size() >= 12 && head.startsWith("RIFF") && head.sliced(8, 4) == "WEBP";
}

// Classic TIFF (42) or BigTIFF (43), in either byte order.
bool isTiff(QByteArrayView head)
{
    return head.startsWith(QByteArrayView("II*\0", 4)) ||
           head.startsWith(QByteArrayView("MM\0*", 4)) ||
           head.startsWith(QByteArrayView("II+\0", 4)) ||
           head.startsWith(QByteArrayView("MM\0+", 4));
}

bool isBmp(QByteArrayView head)
{
    return head.startsWith("BM");
}

using namespace Qt::StringLiterals;

} // namespace

const QList<PictureFormat> &pictureFormats()
{
    static const QList<PictureFormat> formats = {
        {.id = "jpeg"_L1,
         .caption = u"JPEG Image File"_s,
         .patterns = {u"*.jpg"_s},
         .clipboardTypes = {"image/jpeg"_L1},
         .clipboardRank = 3, // lossy: the last choice
         .headerBytes = 3,
         .matches = isJpeg,
         .decode = decodeJpeg,
         .decodeStream = decodeJpeg,
         .decodesReduced = true},
        {.id = "bmp"_L1,
         .caption = u"Bitmaps"_s,
         .patterns = {u"*.bmp"_s},
         .clipboardTypes = {"image/bmp"_L1, "image/x-bmp"_L1},
         .clipboardRank = 1,
         .headerBytes = 2,
         .matches = isBmp,
         .decode = decodeBmp},
        {.id = "png"_L1,
         .caption = u"Portable Network Graphic"_s,
         .patterns = {u"*.PNG"_s},
         .clipboardTypes = {"image/png"_L1},
         .clipboardRank = 0,
         .headerBytes = 8,
         .matches = isPng,
         .decode = decodePng,
         .decodeStream = decodePng},
        {.id = "gif"_L1,
         .caption = u"GIF"_s,
         .patterns = {u"*.gif"_s},
         .clipboardTypes = {"image/gif"_L1},
         .clipboardRank = 2,
         .headerBytes = 6,
         .matches = isGif,
         .decode = decodeGif,
         .canAnimate = true},
        {.id = "webp"_L1,
         .caption = u"WebP Image"_s,
         .patterns = {u"*.webp"_s},
         .clipboardTypes = {"image/webp"_L1},
         .clipboardRank = 3, // often lossy
         .headerBytes = 12,
         .matches = isWebp,
         .decode = decodeWebp,
         .canAnimate = true},
        {.id = "tiff"_L1,
         .caption = u"TIFF Image"_s,
         .patterns = {u"*.tif"_s, u"*.tiff"_s},
         .clipboardTypes = {"image/tiff"_L1},
         .clipboardRank = 1,
         .headerBytes = 4,
         .matches = isTiff,
         .decode = decodeTiff},
    };
    return formats;
}

} // namespace lupora
