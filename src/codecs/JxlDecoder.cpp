// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/JxlDecoder.h"

#include "codecs/ColorProfile.h"
#include "codecs/DrawOnWhite.h"
#include "codecs/PictureMemory.h"
#include "codecs/PictureProblems.h"

#include <algorithm>
#include <climits>
#include <jxl/decode.h>
#include <memory>

namespace lupora {

namespace {

// libjxl decodes into planes of 32-bit floats, one for each colour channel and alpha, beside the
// picture made here: about five times the picture's own bytes.
constexpr qint64 kDecodingCopies = 5;

struct DecoderDeleter
{
    void operator()(JxlDecoder *decoder) const { JxlDecoderDestroy(decoder); }
};

// The decoder's state between events: the header once read, the picture once allocated.
struct JxlJob
{
    JxlDecoder *decoder = nullptr;
    const DecodeOptions *options = nullptr;
    QSize size;
    bool alpha = false;
    bool grey = false;
    QImage image;
    // The colour space the decoded pixels are in, as an ICC profile; empty when libjxl gives
    // none.
    QByteArray iccProfile;
    QString error;
    bool done = false;
    bool partial = false; // the input ended, and the picture holds what it gave
};

const JxlPixelFormat kRgba8{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};

// The header gives the size as shown, after its orientation.
bool readHeader(JxlJob &job)
{
    JxlBasicInfo info;
    if (JxlDecoderGetBasicInfo(job.decoder, &info) != JXL_DEC_SUCCESS) {
        job.error = pictureProblem::damaged(QStringLiteral("JPEG XL header"));
        return false;
    }
    job.size = QSize(int(std::min<uint32_t>(info.xsize, INT_MAX)),
                     int(std::min<uint32_t>(info.ysize, INT_MAX)));
    job.alpha = info.alpha_bits > 0;
    job.grey = info.num_color_channels == 1;
    if (!job.options->claim(copiesOf(bitmapBytes(job.size), kDecodingCopies))) {
        job.error = pictureProblem::tooLarge(job.size);
        return false;
    }
    return true;
}

// The profile of the pixels libjxl gives: the file's own, or (for XYB content) the one libjxl
// decodes to.
void readColorProfile(JxlJob &job)
{
    size_t bytes = 0;
    if (JxlDecoderGetICCProfileSize(job.decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &bytes) !=
            JXL_DEC_SUCCESS ||
        bytes == 0 || bytes > size_t(job.options->maxBytes))
        return;
    QByteArray profile(qsizetype(bytes), Qt::Uninitialized);
    if (JxlDecoderGetColorAsICCProfile(job.decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                       reinterpret_cast<uint8_t *>(profile.data()),
                                       bytes) == JXL_DEC_SUCCESS)
        job.iccProfile = std::move(profile);
}

// libjxl writes 8-bit R, G, B, A bytes straight into the picture.
bool giveOutputBuffer(JxlJob &job)
{
    size_t bytes = 0;
    if (JxlDecoderImageOutBufferSize(job.decoder, &kRgba8, &bytes) != JXL_DEC_SUCCESS) {
        job.error = pictureProblem::damaged(QStringLiteral("JPEG XL frame"));
        return false;
    }
    job.image = allocatePicture(job.size, QImage::Format_RGBA8888);
    if (job.image.isNull() || size_t(job.image.sizeInBytes()) != bytes) {
        job.error = pictureProblem::tooLarge(job.size);
        return false;
    }
    // What a file cut short never gives stays opaque white.
    job.image.fill(0xffffffff);
    return JxlDecoderSetImageOutBuffer(job.decoder, &kRgba8, job.image.bits(), bytes) ==
           JXL_DEC_SUCCESS;
}

// One step of the decoder; false when decoding is over, done or not.
bool step(JxlJob &job)
{
    switch (JxlDecoderProcessInput(job.decoder)) {
    case JXL_DEC_BASIC_INFO:
        return readHeader(job);
    case JXL_DEC_COLOR_ENCODING:
        readColorProfile(job);
        return true;
    case JXL_DEC_NEED_IMAGE_OUT_BUFFER:
        return giveOutputBuffer(job);
    case JXL_DEC_FULL_IMAGE: // the first frame of an animation is enough
    case JXL_DEC_SUCCESS:
        job.done = !job.image.isNull();
        return false;
    case JXL_DEC_NEED_MORE_INPUT:
        job.error = pictureProblem::endsEarly();
        // The groups or the progressive passes decoded so far, drawn into the picture.
        job.partial = !job.image.isNull() && JxlDecoderFlushImage(job.decoder) == JXL_DEC_SUCCESS;
        return false;
    case JXL_DEC_ERROR:
        job.error = pictureProblem::damaged(QStringLiteral("JPEG XL codestream"));
        return false;
    default:
        return true;
    }
}

} // namespace

DecodedPicture decodeJxl(QByteArrayView data, const DecodeOptions &options)
{
    DecodedPicture result;
    const std::unique_ptr<JxlDecoder, DecoderDeleter> decoder(JxlDecoderCreate(nullptr));
    if (!decoder ||
        JxlDecoderSubscribeEvents(decoder.get(),
                                  JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE |
                                      (options.useColorProfiles ? JXL_DEC_COLOR_ENCODING : 0)) !=
            JXL_DEC_SUCCESS ||
        JxlDecoderSetInput(decoder.get(), reinterpret_cast<const uint8_t *>(data.data()),
                           size_t(data.size())) != JXL_DEC_SUCCESS) {
        result.error = QStringLiteral("not enough memory");
        return result;
    }
    // The input is left open: at its end libjxl then asks for more rather than failing, and what
    // it decoded of a file cut short can still be drawn.
    JxlDecoderSetUnpremultiplyAlpha(decoder.get(), JXL_TRUE);
    if (!options.applyOrientation)
        JxlDecoderSetKeepOrientation(decoder.get(), JXL_TRUE);
    JxlJob job;
    job.decoder = decoder.get();
    job.options = &options;
    while (step(job)) {
    }
    result.fileSize = job.size;
    if (!job.done) {
        result.error = job.error.isEmpty() ? pictureProblem::endsEarly() : job.error;
        if (!job.partial)
            return result;
    }
    job.image.convertTo(QImage::Format_ARGB32);
    result.image = std::move(job.image);
    // Converted before it is drawn on white, as browsers show it.
    applyIccProfile(result, job.iccProfile,
                    job.grey ? ColorProfile::Colours::Grey : ColorProfile::Colours::Rgb, options);
    drawOnWhite(result.image);
    return result;
}

} // namespace lupora
