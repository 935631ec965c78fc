// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/WebpDecoder.h"

#include "codecs/ColorProfile.h"
#include "codecs/DrawOnWhite.h"
#include "codecs/PictureMemory.h"
#include "codecs/PictureProblems.h"
#include "codecs/WebpAnimation.h"
#include "codecs/WebpFrameList.h"
#include "codecs/WebpFrames.h"

#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <webp/decode.h>
#include <webp/demux.h>

namespace lupora {

namespace {

constexpr QRgb kUnreadColour = 0xffffffff; // rows a file cut short never gave

// What each frame of an animation costs beside the file: an entry in the frame list of the
// demuxer of libwebp's animation decoder (one for the first frame, one for each player) and its
// duration in the lists Lupora keeps.
constexpr qint64 kBytesPerFrame = 256;

// The byte order of Format_ARGB32 in memory, not premultiplied.
WEBP_CSP_MODE argb32Mode()
{
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? MODE_BGRA : MODE_ARGB;
}

// Whether the RIFF header promises more bytes than there are.
bool endsEarly(QByteArrayView data)
{
    if (data.size() < 8)
        return true;
    const quint32 riffBytes = qFromLittleEndian<quint32>(data.data() + 4);
    return qint64(riffBytes) + 8 > data.size();
}

QString problemOf(VP8StatusCode status, QByteArrayView data)
{
    switch (status) {
    case VP8_STATUS_NOT_ENOUGH_DATA:
    case VP8_STATUS_SUSPENDED:
        return pictureProblem::endsEarly();
    case VP8_STATUS_OUT_OF_MEMORY:
        return QStringLiteral("not enough memory");
    case VP8_STATUS_UNSUPPORTED_FEATURE:
        return pictureProblem::unsupportedKind(QStringLiteral("a WebP feature"));
    default:
        return endsEarly(data) ? pictureProblem::endsEarly()
                               : pictureProblem::damaged(QStringLiteral("WebP bitstream"));
    }
}

struct IncrementalDecoderDeleter
{
    void operator()(WebPIDecoder *decoder) const { WebPIDelete(decoder); }
};

struct DemuxDeleter
{
    void operator()(WebPDemuxer *demux) const { WebPDemuxDelete(demux); }
};

// The ICC profile of an extended file's ICCP chunk, which comes before the picture, so that a file
// cut short still gives it; empty when there is none.
QByteArray iccProfileOf(QByteArrayView data)
{
    const WebPData whole{reinterpret_cast<const uint8_t *>(data.data()), size_t(data.size())};
    const std::unique_ptr<WebPDemuxer, DemuxDeleter> demux(WebPDemuxPartial(&whole, nullptr));
    if (!demux || (WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS) & ICCP_FLAG) == 0)
        return {};
    WebPChunkIterator chunk;
    QByteArray profile;
    if (WebPDemuxGetChunk(demux.get(), "ICCP", 1, &chunk) != 0)
        profile = QByteArray(reinterpret_cast<const char *>(chunk.chunk.bytes),
                             qsizetype(chunk.chunk.size));
    WebPDemuxReleaseChunkIterator(&chunk);
    return profile;
}

// A still picture, decoded straight into the picture Lupora keeps. Decoded incrementally, so a
// file cut short keeps the rows it gave.
DecodedPicture decodeStill(QByteArrayView data, const WebPBitstreamFeatures &features,
                           const DecodeOptions &options)
{
    DecodedPicture result;
    result.fileSize = QSize(features.width, features.height);
    // A lossless picture is decoded through a buffer of its own as large as the picture.
    const qint64 copies = features.format == 2 ? 2 : 1;
    if (!options.claim(copiesOf(bitmapBytes(result.fileSize), copies))) {
        result.error = pictureProblem::tooLarge(result.fileSize);
        return result;
    }
    QImage image = allocatePicture(result.fileSize, features.has_alpha ? QImage::Format_ARGB32
                                                                       : QImage::Format_RGB32);
    if (image.isNull()) {
        result.error = pictureProblem::tooLarge(result.fileSize);
        return result;
    }
    WebPDecBuffer output;
    WebPInitDecBuffer(&output);
    output.colorspace = argb32Mode();
    output.is_external_memory = 1;
    output.u.RGBA.rgba = image.bits();
    output.u.RGBA.stride = int(image.bytesPerLine());
    output.u.RGBA.size = size_t(image.sizeInBytes());
    const std::unique_ptr<WebPIDecoder, IncrementalDecoderDeleter> decoder(
        WebPINewDecoder(&output));
    if (!decoder) {
        result.error = QStringLiteral("not enough memory");
        return result;
    }
    const VP8StatusCode status = WebPIUpdate(
        decoder.get(), reinterpret_cast<const uint8_t *>(data.data()), size_t(data.size()));
    int rowsRead = 0;
    if (status != VP8_STATUS_OK) {
        result.error = problemOf(status, data);
        if (WebPIDecGetRGB(decoder.get(), &rowsRead, nullptr, nullptr, nullptr) == nullptr ||
            rowsRead <= 0)
            return result;
        for (int y = rowsRead; y < image.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)), image.width(), kUnreadColour);
    }
    result.image = std::move(image);
    // Converted before it is drawn on white, as browsers show it.
    if (options.useColorProfiles)
        applyIccProfile(result, iccProfileOf(data), ColorProfile::Colours::Rgb, options);
    if (features.has_alpha)
        drawOnWhite(result.image);
    return result;
}

// An animation: its first frame now, the rest composed as it plays. Only the frame list is read
// here, so that a file of thousands of frames opens as fast as one of a single frame. A file cut
// short plays the frames before the cut, one of more frames than the memory allows its first
// frames, each marked damaged.
DecodedPicture decodeAnimated(QByteArrayView data, const WebPBitstreamFeatures &features,
                              const DecodeOptions &options)
{
    DecodedPicture result;
    result.fileSize = QSize(features.width, features.height);
    // libwebp's animation decoder keeps two canvases; the composer's picture and the one shown
    // are two more (the file, kept whole, is claimed as the input).
    const qint64 canvases = copiesOf(bitmapBytes(result.fileSize), 4);
    if (!options.claim(canvases)) {
        result.error = pictureProblem::tooLarge(result.fileSize);
        return result;
    }
    const qint64 frameRoom = (options.maxBytes - canvases) / kBytesPerFrame;
    const WebpFrameList list = WebpFrameList::read(data, qsizetype(frameRoom));
    // The list's own room, taken as the canvases were: another decode may have taken the budget
    // since.
    if (!options.claim(canvases + list.durationsMs().size() * kBytesPerFrame)) {
        result.error = pictureProblem::tooLarge(result.fileSize);
        return result;
    }
    if (list.durationsMs().isEmpty()) {
        result.error = list.isCut() ? pictureProblem::endsEarly()
                                    : pictureProblem::damaged(QStringLiteral("WebP frame list"));
        return result;
    }
    auto animation = std::make_shared<WebpAnimation>();
    animation->file = list.listedPart(data);
    WebpFrames frames(animation->file);
    if (!frames.isOpen()) {
        result.error = pictureProblem::damaged(QStringLiteral("WebP frame list"));
        return result;
    }
    if (!frames.next()) {
        result.error = pictureProblem::damaged(QStringLiteral("first WebP frame"));
        return result;
    }
    const ColorProfile profile =
        iccProfileFor(iccProfileOf(data), ColorProfile::Colours::Rgb, options);
    frames.drawCanvas(result.image, profile);
    nameColorProfile(result, profile);
    if (list.isCut())
        result.error = pictureProblem::endsEarly();
    else if (list.hasMoreFrames())
        result.error = pictureProblem::framesDropped(int(list.durationsMs().size()));
    if (list.durationsMs().size() < 2)
        return result;
    animation->size = result.fileSize;
    animation->delaysMs = list.durationsMs();
    // The file counts plays in all, the animation the plays after the first.
    if (frames.loopCount() == 0)
        animation->loopCount = 0;
    else if (frames.loopCount() > 1)
        animation->loopCount = frames.loopCount() - 1;
    animation->profile = profile;
    result.animation = std::move(animation);
    return result;
}

} // namespace

DecodedPicture decodeWebp(QByteArrayView data, const DecodeOptions &options)
{
    WebPBitstreamFeatures features;
    const VP8StatusCode status = WebPGetFeatures(reinterpret_cast<const uint8_t *>(data.data()),
                                                 size_t(data.size()), &features);
    if (status != VP8_STATUS_OK) {
        DecodedPicture result;
        result.error = problemOf(status, data);
        return result;
    }
    return features.has_animation ? decodeAnimated(data, features, options)
                                  : decodeStill(data, features, options);
}

} // namespace lupora
