// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The formats Lupora reads, one row each. A new format is its decoder and a row here.
#include "codecs/AvifDecoder.h"
#include "codecs/BmpDecoder.h"
#include "codecs/GifDecoder.h"
#include "codecs/HeicDecoder.h"
#include "codecs/JpegDecoder.h"
#include "codecs/JxlDecoder.h"
#include "codecs/PictureFormat.h"
#include "codecs/PngDecoder.h"
#include "codecs/TiffDecoder.h"
#include "codecs/WebpDecoder.h"

#include <QtEndian>

#include <algorithm>

namespace lupora {

namespace {

// Enough of a leading ftyp box to see its major brand and a dozen compatible ones.
constexpr qsizetype kFtypHeadBytes = 64;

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

// The brands of an ISO media file's leading ftyp box (its major brand, then the compatible ones
// the head holds); none when it does not begin with one.
QList<QByteArrayView> ftypBrands(QByteArrayView head)
{
    QList<QByteArrayView> brands;
    if (head.size() < 16 || head.sliced(4, 4) != "ftyp")
        return brands;
    const qsizetype boxSize = qFromBigEndian<quint32>(head.data());
    const qsizetype end = std::min(head.size(), boxSize);
    brands << head.sliced(8, 4);
    for (qsizetype at = 16; at + 4 <= end; at += 4)
        brands << head.sliced(at, 4);
    return brands;
}

bool hasBrand(QByteArrayView head, std::initializer_list<const char *> wanted)
{
    const QList<QByteArrayView> brands = ftypBrands(head);
    return std::any_of(wanted.begin(), wanted.end(),
                       [&brands](const char *brand) { return brands.contains(brand); });
}

bool isAvif(QByteArrayView head)
{
    return hasBrand(head, {"avif", "avis"});
}

// HEIF with HEVC (phones' HEIC) or the generic HEIF brand; AVIF, also HEIF, is told first.
bool isHeic(QByteArrayView head)
{
    return hasBrand(head, {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"});
}

// A bare JPEG XL codestream, or one in its ISO media container.
bool isJxl(QByteArrayView head)
{
    return head.startsWith(QByteArrayView("\xff\x0a", 2)) ||
           head.startsWith(QByteArrayView("\0\0\0\x0cJXL \r\n\x87\n", 12));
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
         .caption = u"JPEG Image File (*.jpg)"_s,
         .extensions = {u"jpg"_s, u"jpeg"_s, u"jpe"_s, u"jfif"_s},
         .clipboardTypes = {"image/jpeg"_L1},
         .clipboardRank = 3, // lossy: the last choice
         .headerBytes = 3,
         .matches = isJpeg,
         .decode = decodeJpeg,
         .decodeStream = decodeJpeg,
         .decodesReduced = true},
        {.id = "bmp"_L1,
         .caption = u"Bitmaps (*.bmp)"_s,
         .extensions = {u"bmp"_s, u"dib"_s},
         .clipboardTypes = {"image/bmp"_L1, "image/x-bmp"_L1},
         .clipboardRank = 1,
         .headerBytes = 2,
         .matches = isBmp,
         .decode = decodeBmp},
        {.id = "png"_L1,
         .caption = u"Portable Network Graphic (*.PNG)"_s,
         .extensions = {u"png"_s},
         .clipboardTypes = {"image/png"_L1},
         .clipboardRank = 0,
         .headerBytes = 8,
         .matches = isPng,
         .decode = decodePng,
         .decodeStream = decodePng},
        {.id = "gif"_L1,
         .caption = u"GIF (*.gif)"_s,
         .extensions = {u"gif"_s},
         .clipboardTypes = {"image/gif"_L1},
         .clipboardRank = 2,
         .headerBytes = 6,
         .matches = isGif,
         .decode = decodeGif,
         .canAnimate = true},
        {.id = "webp"_L1,
         .caption = u"WebP Image (*.webp)"_s,
         .extensions = {u"webp"_s},
         .clipboardTypes = {"image/webp"_L1},
         .clipboardRank = 3, // often lossy
         .headerBytes = 12,
         .matches = isWebp,
         .decode = decodeWebp,
         .canAnimate = true},
        {.id = "avif"_L1,
         .caption = u"AVIF Image (*.avif)"_s,
         .extensions = {u"avif"_s},
         .clipboardTypes = {"image/avif"_L1},
         .clipboardRank = 3, // usually lossy
         .headerBytes = kFtypHeadBytes,
         .matches = isAvif,
         .decode = decodeAvif},
        {.id = "heic"_L1,
         .caption = u"HEIF Image (*.heic;*.heif;*.hif)"_s,
         .extensions = {u"heic"_s, u"heif"_s, u"hif"_s},
         .clipboardTypes = {"image/heic"_L1, "image/heif"_L1},
         .clipboardRank = 3, // lossy
         .headerBytes = kFtypHeadBytes,
         .matches = isHeic,
         .decode = decodeHeic},
        {.id = "jxl"_L1,
         .caption = u"JPEG XL Image (*.jxl)"_s,
         .extensions = {u"jxl"_s},
         .clipboardTypes = {"image/jxl"_L1},
         .clipboardRank = 2,
         .headerBytes = 12,
         .matches = isJxl,
         .decode = decodeJxl},
        {.id = "tiff"_L1,
         .caption = u"TIFF Image (*.tif;*.tiff)"_s,
         .extensions = {u"tif"_s, u"tiff"_s},
         .clipboardTypes = {"image/tiff"_L1},
         .clipboardRank = 1,
         .headerBytes = 4,
         .matches = isTiff,
         .decode = decodeTiff,
         .decodeStream = decodeTiff},
    };
    return formats;
}

} // namespace lupora
