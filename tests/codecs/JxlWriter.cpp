// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/JxlWriter.h"

#include <jxl/encode.h>
#include <vector>

namespace lupora::testing {

// Turns a QImage into the bytes of a JPEG XL file through libjxl's encoder, all in memory. The
// picture is widened to 16-bit samples, described to the encoder, added as a single frame and
// drained into a buffer that grows as needed. The steps keep the order the encoder wants: basic
// info, colour, frame, closed input, output. If adding the frame or draining it fails, the result
// is an empty array, which a caller can test for.
QByteArray writeJxl(const JxlSpec &spec)
{
    // Asked of the source picture, because the RGBA copy below has an alpha channel in every case.
    const bool alpha = spec.picture.hasAlphaChannel();
    const QImage rgba = spec.picture.convertToFormat(QImage::Format_RGBA8888);
    const int channels = alpha ? 4 : 3;
    // Times 257 spreads a byte over all 16 bits: 255 gives 65535 and 128 gives 32896. Without
    // alpha, the fourth byte of each pixel is skipped.
    std::vector<uint16_t> samples;
    for (int y = 0; y < rgba.height(); ++y)
        for (int x = 0; x < rgba.width(); ++x)
            for (int c = 0; c < channels; ++c)
                samples.push_back(uint16_t(rgba.constScanLine(y)[x * 4 + c] * 257));

    JxlEncoder *encoder = JxlEncoderCreate(nullptr);
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = uint32_t(rgba.width());
    info.ysize = uint32_t(rgba.height());
    info.bits_per_sample = uint32_t(spec.bitsPerSample);
    info.num_color_channels = 3;
    info.num_extra_channels = alpha ? 1 : 0;
    info.alpha_bits = alpha ? uint32_t(spec.bitsPerSample) : 0;
    // Lossless needs the original profile kept; otherwise libjxl converts to its own XYB colours
    // and exact values are lost.
    info.uses_original_profile = spec.lossless ? JXL_TRUE : JXL_FALSE;
    // Only a tag: the pixels and the size above stay as stored, and the decoder does the turning.
    info.orientation = JxlOrientation(spec.orientation);
    JxlEncoderSetBasicInfo(encoder, &info);
    JxlColorEncoding colour;
    JxlColorEncodingSetToSRGB(&colour, JXL_FALSE);
    if (spec.iccProfile.isEmpty())
        JxlEncoderSetColorEncoding(encoder, &colour);
    else
        JxlEncoderSetICCProfile(encoder, reinterpret_cast<const uint8_t *>(spec.iccProfile.data()),
                                size_t(spec.iccProfile.size()));
    JxlEncoderFrameSettings *settings = JxlEncoderFrameSettingsCreate(encoder, nullptr);
    if (spec.lossless)
        JxlEncoderSetFrameLossless(settings, JXL_TRUE);
    else
        JxlEncoderSetFrameDistance(settings, 1.0f);
    const JxlPixelFormat format{uint32_t(channels), JXL_TYPE_UINT16, JXL_NATIVE_ENDIAN, 0};
    QByteArray file;
    if (JxlEncoderAddImageFrame(settings, &format, samples.data(),
                                samples.size() * sizeof(uint16_t)) == JXL_ENC_SUCCESS) {
        // Tells the encoder that no frame follows, so that it can finish the file.
        JxlEncoderCloseInput(encoder);
        std::vector<uint8_t> out(4096);
        uint8_t *next = out.data();
        size_t room = out.size();
        JxlEncoderStatus status = JXL_ENC_NEED_MORE_OUTPUT;
        while (status == JXL_ENC_NEED_MORE_OUTPUT) {
            status = JxlEncoderProcessOutput(encoder, &next, &room);
            if (status == JXL_ENC_NEED_MORE_OUTPUT) {
                // The resize may move the buffer, so the offset is taken first and the pointer
                // rebuilt from it: 4096 full bytes become 8192, with 4096 free.
                const size_t used = size_t(next - out.data());
                out.resize(out.size() * 2);
                next = out.data() + used;
                room = out.size() - used;
            }
        }
        if (status == JXL_ENC_SUCCESS)
            file = QByteArray(reinterpret_cast<const char *>(out.data()),
                              qsizetype(next - out.data()));
    }
    JxlEncoderDestroy(encoder);
    return file;
}

} // namespace lupora::testing
