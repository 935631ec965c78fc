// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/HeicDecoder.h"

#include "codecs/ColorProfile.h"
#include "codecs/DrawOnWhite.h"
#include "codecs/PictureMemory.h"
#include "codecs/PictureProblems.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>
#include <libheif/heif.h>
#include <memory>

namespace lupora {

namespace {

// Decodes the primary image of a HEIF file held in memory into an 8-bit QImage by way of libheif.
// decodeHeic opens a context, takes the primary image's handle, checks the stated size against the
// byte budget, decodes to interleaved RGB or RGBA, and copies the rows into a picture of its own.
// The colour profile is read from the handle and applied last. The deleters let unique_ptr release
// each libheif object on every return path, and problemOf turns a failed call into the result's
// error text.
struct ContextDeleter
{
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HandleDeleter
{
    void operator()(heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct ImageDeleter
{
    void operator()(heif_image *image) const { heif_image_release(image); }
};
struct OptionsDeleter
{
    void operator()(heif_decoding_options *options) const { heif_decoding_options_free(options); }
};

// The size libheif names in its refusal of a picture past its size limit ("... 60000x60000
// exceeds the maximum image size ..."); empty when it names none.
QSize sizeNamedIn(const char *message)
{
    static const QRegularExpression size(QStringLiteral("(\\d+)\\s*x\\s*(\\d+)"));
    const QRegularExpressionMatch match = size.match(QString::fromUtf8(message));
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

// A picture past the size limit libheif is given is named with its size, as the budget names it,
// not as memory running out.
QString problemOf(const heif_error &error)
{
    if (error.subcode == heif_suberror_Security_limit_exceeded) {
        const QSize size = sizeNamedIn(error.message);
        if (!size.isEmpty())
            return pictureProblem::tooLarge(size);
    }
    if (error.code == heif_error_Unsupported_feature ||
        error.code == heif_error_Unsupported_filetype)
        return pictureProblem::unsupportedKind(QString::fromUtf8(error.message));
    if (error.code == heif_error_Memory_allocation_error)
        return QStringLiteral("not enough memory");
    if (error.subcode == heif_suberror_End_of_data)
        return pictureProblem::endsEarly();
    return pictureProblem::damaged(QString::fromUtf8(error.message));
}

// Decoding holds libheif's decoded planes (of a grid, the whole picture's, into which its tiles
// are copied) and its interleaved samples (3 or 4 bytes a pixel) beside the picture made here.
qint64 decodingBytes(QSize size)
{
    return copiesOf(bitmapBytes(size), 3);
}

// The colours the picture's colr box states, as an ICC profile or as numbers (nclx); sRGB for
// none.
ColorProfile colourProfileOf(const heif_image_handle *handle)
{
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
    if (type == heif_color_profile_type_nclx) {
        heif_color_profile_nclx *nclx = nullptr;
        if (heif_image_handle_get_nclx_color_profile(handle, &nclx).code != heif_error_Ok || !nclx)
            return {};
        // The two numbers are taken out before nclx is freed, since they live in the structure
        // libheif allocated.
        ColorProfile profile =
            ColorProfile::fromCodePoints(nclx->color_primaries, nclx->transfer_characteristics);
        heif_nclx_color_profile_free(nclx);
        return profile;
    }
    // What passes here is an ICC profile, stored as either of the two ICC kinds; any other type
    // gives the default profile.
    if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC)
        return {};
    QByteArray profile(qsizetype(heif_image_handle_get_raw_color_profile_size(handle)),
                       Qt::Uninitialized);
    // A stated length of zero leaves the array empty, and libheif is then not asked for the bytes.
    if (profile.isEmpty() ||
        heif_image_handle_get_raw_color_profile(handle, profile.data()).code != heif_error_Ok)
        return {};
    return ColorProfile::fromIcc(profile);
}

// libheif's interleaved 8-bit RGB or RGBA rows into the picture.
void copyPixels(const uint8_t *plane, int stride, bool alpha, QImage &image)
{
    const int bytesPerPixel = alpha ? 4 : 3;
    for (int y = 0; y < image.height(); ++y) {
        const uint8_t *in = plane + qsizetype(stride) * y;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, in += bytesPerPixel)
            out[x] = qRgba(in[0], in[1], in[2], alpha ? in[3] : 255);
    }
}

} // namespace

DecodedPicture decodeHeic(QByteArrayView data, const DecodeOptions &options)
{
    DecodedPicture result;
    const std::unique_ptr<heif_context, ContextDeleter> context(heif_context_alloc());
    if (!context) {
        result.error = QStringLiteral("not enough memory");
        return result;
    }
    // libheif refuses a picture wider or higher than this before decoding it.
    heif_context_set_maximum_image_size_limit(
        context.get(),
        int(std::clamp<qint64>(qint64(std::sqrt(double(options.maxBytes) / 4)), 1, INT_MAX)));
    heif_error error = heif_context_read_from_memory_without_copy(context.get(), data.data(),
                                                                  size_t(data.size()), nullptr);
    heif_image_handle *rawHandle = nullptr;
    if (error.code == heif_error_Ok)
        error = heif_context_get_primary_image_handle(context.get(), &rawHandle);
    const std::unique_ptr<heif_image_handle, HandleDeleter> handle(rawHandle);
    if (error.code != heif_error_Ok) {
        result.error = problemOf(error);
        return result;
    }
    // The size the picture shows at, after its turns, or as stored when they are not applied.
    result.fileSize = options.applyOrientation
                          ? QSize(heif_image_handle_get_width(handle.get()),
                                  heif_image_handle_get_height(handle.get()))
                          : QSize(heif_image_handle_get_ispe_width(handle.get()),
                                  heif_image_handle_get_ispe_height(handle.get()));
    if (result.fileSize.isEmpty() || !options.claim(decodingBytes(result.fileSize))) {
        result.error = result.fileSize.isEmpty()
                           ? pictureProblem::damaged(QStringLiteral("no size"))
                           : pictureProblem::tooLarge(result.fileSize);
        return result;
    }
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const std::unique_ptr<heif_decoding_options, OptionsDeleter> decoding(
        heif_decoding_options_alloc());
    decoding->convert_hdr_to_8bit = 1;
    decoding->ignore_transformations = options.applyOrientation ? 0 : 1;
    heif_image *rawImage = nullptr;
    error = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                              alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                              decoding.get());
    const std::unique_ptr<heif_image, ImageDeleter> decoded(rawImage);
    if (error.code != heif_error_Ok) {
        result.error = problemOf(error);
        return result;
    }
    int stride = 0;
    const uint8_t *plane =
        heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    const QSize size(heif_image_get_width(decoded.get(), heif_channel_interleaved),
                     heif_image_get_height(decoded.get(), heif_channel_interleaved));
    if (plane == nullptr || size != result.fileSize) {
        result.error = pictureProblem::damaged(QStringLiteral("no decoded pixels"));
        return result;
    }
    QImage image = allocatePicture(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        result.error = pictureProblem::tooLarge(size);
        return result;
    }
    copyPixels(plane, stride, alpha, image);
    result.image = std::move(image);
    // Converted before it is drawn on white, as browsers show it.
    if (options.useColorProfiles)
        applyColorProfile(result, colourProfileOf(handle.get()), options);
    if (alpha)
        drawOnWhite(result.image);
    return result;
}

} // namespace lupora
