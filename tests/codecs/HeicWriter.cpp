// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/HeicWriter.h"

#include <cstring>
#include <libheif/heif.h>

namespace lupora::testing {

namespace {

// libheif's write callback: `file` is the QByteArray passed to heif_context_write. Appending keeps
// the bytes in order if the output arrives in several pieces.
heif_error appendTo(heif_context *, const void *data, size_t size, void *file)
{
    static_cast<QByteArray *>(file)->append(static_cast<const char *>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, ""};
}

} // namespace

// Copies the picture into a libheif image, attaches the colour description, encodes it and
// collects the file in memory. All libheif objects made on the way are released before the return.
QByteArray writeHeic(const QImage &picture, int orientation, const QByteArray &iccProfile,
                     int nclxPrimaries)
{
    // Asked before anything is allocated, so this early return has nothing to release.
    if (heif_have_encoder_for_format(heif_compression_HEVC) == 0)
        return {};
    // Read from the source picture, because the RGBA8888 copy made next has an alpha channel in
    // any case.
    const bool alpha = picture.hasAlphaChannel();
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    heif_image *image = nullptr;
    heif_image_create(rgba.width(), rgba.height(), heif_colorspace_RGB,
                      alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, rgba.width(), rgba.height(), 8);
    int stride = 0;
    // libheif chooses the stride and may pad its rows, so each row starts at stride * y and not at
    // width times pixel size.
    uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar *in = rgba.constScanLine(y);
        uint8_t *out = plane + qsizetype(stride) * y;
        // The input has four bytes a pixel and the output four or three. Without alpha, pixel 2
        // goes from bytes 8 to 10 of the input row to bytes 6 to 8 of the output row.
        for (int x = 0; x < rgba.width(); ++x)
            std::memcpy(out + x * (alpha ? 4 : 3), in + x * 4, alpha ? 4 : 3);
    }
    if (!iccProfile.isEmpty())
        heif_image_set_raw_color_profile(image, "prof", iccProfile.constData(),
                                         size_t(iccProfile.size()));
    // libheif writes the numbers both the picture and the encoding options give.
    heif_color_profile_nclx *nclx = nullptr;
    // With 0 `nclx` stays null, and the encoding options below use that to choose whether colour
    // numbers are written.
    if (nclxPrimaries != 0) {
        nclx = heif_nclx_color_profile_alloc();
        nclx->color_primaries = heif_color_primaries(nclxPrimaries);
        nclx->transfer_characteristics = heif_transfer_characteristic_IEC_61966_2_1;
        heif_image_set_nclx_color_profile(image, nclx);
    }
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_encoder_set_lossy_quality(encoder, 90);
    heif_encoding_options *options = heif_encoding_options_alloc();
    // heif_orientation numbers its values as EXIF does, 1 to 8, so a cast is enough.
    options->image_orientation = heif_orientation(orientation);
    options->output_nclx_profile = nclx;
    options->macOS_compatibility_workaround_no_nclx_profile = nclx ? 0 : 1;
    QByteArray file;
    // A failed encoding skips the write and leaves `file` empty, so callers see the same result as
    // with no encoder.
    if (heif_context_encode_image(context, image, encoder, options, nullptr).code ==
        heif_error_Ok) {
        heif_writer writer{1, appendTo};
        heif_context_write(context, &writer, &file);
    }
    // The options hold a pointer to `nclx`, so the profile is freed only after encoding is done
    // and the options are gone.
    heif_encoding_options_free(options);
    if (nclx)
        heif_nclx_color_profile_free(nclx);
    heif_encoder_release(encoder);
    heif_context_free(context);
    heif_image_release(image);
    return file;
}

} // namespace lupora::testing
