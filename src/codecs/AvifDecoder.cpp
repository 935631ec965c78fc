// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/AvifDecoder.h"

#include "codecs/ColorProfile.h"
#include "codecs/DrawOnWhite.h"
#include "codecs/IsoBoxes.h"
#include "codecs/PictureMemory.h"
#include "codecs/PictureOrientation.h"
#include "codecs/PictureProblems.h"

#include <QSysInfo>

#include <algorithm>
#include <avif/avif.h>
#include <climits>
#include <memory>

namespace lupora {

namespace {

struct DecoderDeleter
{
    void operator()(avifDecoder *decoder) const { avifDecoderDestroy(decoder); }
};

// What went wrong with `data`, in plain words: libavif tells a file cut short by a parse error
// naming its input's size hint, which means nothing to a person.
QString problemOf(avifResult result, const avifDecoder &decoder, QByteArrayView data)
{
    if (isoBoxesEndEarly(data))
        return pictureProblem::endsEarly();
    switch (result) {
    case AVIF_RESULT_TRUNCATED_DATA:
        return pictureProblem::endsEarly();
    case AVIF_RESULT_OUT_OF_MEMORY:
        return QStringLiteral("not enough memory");
    case AVIF_RESULT_NO_CODEC_AVAILABLE:
        return pictureProblem::unsupportedKind(QStringLiteral("no AV1 decoder installed"));
    default:
        break;
    }
    const QString detail = QString::fromUtf8(decoder.diag.error);
    return pictureProblem::damaged(detail.isEmpty() ? QString::fromUtf8(avifResultToString(result))
                                                    : detail);
}

// The orientation the picture's irot (quarter turns anticlockwise) and then imir (mode 0 swaps
// top and bottom, 1 left and right) give it, as the value TIFF and EXIF use for it.
int orientationOf(const avifImage &image)
{
    constexpr int kOrientation[4][3] = {
        // no mirror, left-right, top-bottom
        {1, 2, 4}, // not turned
        {8, 7, 5}, // a quarter anticlockwise
        {3, 4, 2}, // half round
        {6, 5, 7}, // a quarter clockwise
    };
    const int turns = (image.transformFlags & AVIF_TRANSFORM_IROT) != 0 ? image.irot.angle & 3 : 0;
    int mirror = 0;
    if ((image.transformFlags & AVIF_TRANSFORM_IMIR) != 0)
        mirror = image.imir.mode == 1 ? 1 : 2;
    return kOrientation[turns][mirror];
}

// What decoding holds beside the picture: the decoded planes (two bytes a sample above 8 bits,
// plus alpha) twice, as the AV1 decoder's frames and as libavif's picture (a grid's tiles and the
// whole), and a second picture when it is turned.
qint64 decodingBytes(const avifImage &image, int orientation)
{
    const qint64 pixels = bitmapBytes(int(image.width), int(image.height)) / 4;
    const qint64 planes = pixels * 4 * (image.depth > 8 ? 2 : 1) * 2;
    return planes +
           bitmapBytes(int(image.width), int(image.height)) * (swapsSides(orientation) ? 2 : 1);
}

} // namespace

DecodedPicture decodeAvif(QByteArrayView data, const DecodeOptions &options)
{
    DecodedPicture result;
    const std::unique_ptr<avifDecoder, DecoderDeleter> decoder(avifDecoderCreate());
    if (!decoder) {
        result.error = QStringLiteral("not enough memory");
        return result;
    }
    decoder->maxThreads = 1;
    // The library refuses a larger picture before decoding it; Lupora's own check below names
    // the size.
    decoder->imageSizeLimit =
        uint32_t(std::clamp<qint64>(options.maxBytes / 4, 1, AVIF_DEFAULT_IMAGE_SIZE_LIMIT));
    decoder->strictFlags = AVIF_STRICT_DISABLED; // as browsers read files other tools wrote
    decoder->ignoreExif = AVIF_TRUE;
    decoder->ignoreXMP = AVIF_TRUE;
    avifResult status = avifDecoderSetIOMemory(
        decoder.get(), reinterpret_cast<const uint8_t *>(data.data()), size_t(data.size()));
    if (status == AVIF_RESULT_OK)
        status = avifDecoderParse(decoder.get());
    if (status != AVIF_RESULT_OK) {
        result.error = problemOf(status, *decoder, data);
        return result;
    }
    const avifImage &header = *decoder->image;
    const int orientation = options.applyOrientation ? orientationOf(header) : 1;
    const QSize stored(int(std::min<uint32_t>(header.width, INT_MAX)),
                       int(std::min<uint32_t>(header.height, INT_MAX)));
    result.fileSize = orientedSize(stored, orientation);
    if (!options.claim(decodingBytes(header, orientation))) {
        result.error = pictureProblem::tooLarge(result.fileSize);
        return result;
    }
    status = avifDecoderNextImage(decoder.get());
    if (status != AVIF_RESULT_OK) {
        result.error = problemOf(status, *decoder, data);
        return result;
    }
    const bool alpha = decoder->alphaPresent != AVIF_FALSE;
    QImage image = allocatePicture(stored, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        result.error = pictureProblem::tooLarge(result.fileSize);
        return result;
    }
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, decoder->image);
    // Not premultiplied, in the byte order of Format_ARGB32 in memory; deeper samples are
    // reduced to 8 bits by the conversion.
    rgb.format =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? AVIF_RGB_FORMAT_BGRA : AVIF_RGB_FORMAT_ARGB;
    rgb.depth = 8;
    rgb.pixels = image.bits();
    rgb.rowBytes = uint32_t(image.bytesPerLine());
    status = avifImageYUVToRGB(decoder->image, &rgb);
    if (status != AVIF_RESULT_OK) {
        result.error = problemOf(status, *decoder, data);
        return result;
    }
    result.image = orientedPicture(std::move(image), orientation);
    // The colours are stated by an ICC profile, or else as numbers (nclx); they are converted
    // before the picture is drawn on white, as browsers show it.
    const avifRWData &icc = decoder->image->icc;
    if (icc.size > 0)
        applyIccProfile(
            result, QByteArrayView(reinterpret_cast<const char *>(icc.data), qsizetype(icc.size)),
            decoder->image->yuvFormat == AVIF_PIXEL_FORMAT_YUV400 ? ColorProfile::Colours::Grey
                                                                  : ColorProfile::Colours::Rgb,
            options);
    else if (options.useColorProfiles)
        applyColorProfile(result,
                          ColorProfile::fromCodePoints(decoder->image->colorPrimaries,
                                                       decoder->image->transferCharacteristics),
                          options);
    if (alpha)
        drawOnWhite(result.image);
    return result;
}

} // namespace lupora
