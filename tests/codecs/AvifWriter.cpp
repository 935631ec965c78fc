// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/AvifWriter.h"

#include <avif/avif.h>

namespace lupora::testing {

// Turns an AvifSpec into the bytes of an AVIF file. The colour settings go onto the avifImage
// before the RGB to YUV conversion, which reads them, and the encoder then runs on the converted
// planes. Its output is copied into a QByteArray before libavif's buffer, encoder and image are
// freed. If encoding fails the result stays empty, which callers take as a reason to skip.
QByteArray writeAvif(const AvifSpec &spec)
{
    const QImage rgba = spec.picture.convertToFormat(QImage::Format_RGBA8888);
    avifImage *image =
        avifImageCreate(uint32_t(rgba.width()), uint32_t(rgba.height()), uint32_t(spec.depth),
                        spec.lossless ? AVIF_PIXEL_FORMAT_YUV444 : AVIF_PIXEL_FORMAT_YUV420);
    if (spec.lossless) {
        image->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_IDENTITY;
        image->yuvRange = AVIF_RANGE_FULL;
    }
    if (spec.quarterTurns >= 0) {
        // The flag is what makes libavif write the property; an angle without it would be ignored.
        image->transformFlags |= AVIF_TRANSFORM_IROT;
        image->irot.angle = uint8_t(spec.quarterTurns);
    }
    if (spec.mirrorMode >= 0) {
        image->transformFlags |= AVIF_TRANSFORM_IMIR;
        image->imir.mode = uint8_t(spec.mirrorMode);
    }
    image->colorPrimaries = avifColorPrimaries(spec.nclxPrimaries);
    image->transferCharacteristics = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
    if (!spec.iccProfile.isEmpty())
        avifImageSetProfileICC(image, reinterpret_cast<const uint8_t *>(spec.iccProfile.data()),
                               size_t(spec.iccProfile.size()));
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, image);
    rgb.format = AVIF_RGB_FORMAT_RGBA;
    rgb.depth = 8;
    rgb.pixels = const_cast<uint8_t *>(rgba.constBits());
    rgb.rowBytes = uint32_t(rgba.bytesPerLine());
    // The RGBA copy has an alpha channel even for an opaque source, so the source's own format
    // decides whether alpha is converted.
    rgb.ignoreAlpha = spec.picture.hasAlphaChannel() ? AVIF_FALSE : AVIF_TRUE;
    avifImageRGBToYUV(image, &rgb);

    avifEncoder *encoder = avifEncoderCreate();
    encoder->speed = AVIF_SPEED_FASTEST;
    encoder->maxThreads = 1;
    const int quantizer = spec.lossless ? AVIF_QUANTIZER_LOSSLESS : 20;
    // Equal minimum and maximum pin the quantizer. Alpha is kept lossless even when the colours
    // are not.
    encoder->minQuantizer = encoder->maxQuantizer = quantizer;
    encoder->minQuantizerAlpha = encoder->maxQuantizerAlpha = AVIF_QUANTIZER_LOSSLESS;
    avifRWData output = AVIF_DATA_EMPTY;
    QByteArray file;
    if (avifEncoderWrite(encoder, image, &output) == AVIF_RESULT_OK)
        file = QByteArray(reinterpret_cast<const char *>(output.data), qsizetype(output.size));
    avifRWDataFree(&output);
    avifEncoderDestroy(encoder);
    avifImageDestroy(image);
    return file;
}

} // namespace lupora::testing
