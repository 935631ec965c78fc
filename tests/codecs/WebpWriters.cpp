// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/WebpWriters.h"

#include <QtEndian>

#include <webp/encode.h>
#include <webp/mux.h>

namespace lupora::testing {

namespace {

// The chunks of a RIFF file after its 12-byte header: each a four-letter name, a little-endian
// size and the data, padded to an even length.
struct Chunk
{
    qsizetype offset; // of the chunk's name
    QByteArray name;
    qsizetype size; // of its data
};

// Lists the top-level chunks only; those nested inside an ANMF chunk count as its data. A stated
// size is taken as it stands, not checked against the end of the file.
QList<Chunk> chunksOf(const QByteArray &riff)
{
    QList<Chunk> chunks;
    for (qsizetype at = 12; at + 8 <= riff.size();) {
        const auto size = qsizetype(qFromLittleEndian<quint32>(riff.constData() + at + 4));
        chunks.append({at, riff.mid(at, 4), size});
        // The stored size leaves out the 8-byte header and the padding byte: a chunk at 12 with 5
        // bytes of data is followed by one at 12 + 8 + 5 + 1 = 26.
        at += 8 + size + (size & 1);
    }
    return chunks;
}

void setRiffSize(QByteArray &riff)
{
    // The RIFF size counts everything after the name and the size field itself. libwebp ignores
    // what lies past it, so it must be renewed whenever the file grows.
    qToLittleEndian<quint32>(quint32(riff.size() - 8), riff.data() + 4);
}

} // namespace

// Converts to a known pixel layout first, then picks the encoder by whether there is alpha. An
// encoder that fails returns size 0, which gives an empty array.
QByteArray writeWebp(const QImage &source, bool lossless, int quality)
{
    const QImage image = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                         : QImage::Format_RGB32);
    uint8_t *output = nullptr;
    const auto *bgra = image.constBits(); // ARGB32 is B, G, R, A in memory on little-endian
    const int stride = int(image.bytesPerLine());
    size_t size = 0;
    if (!image.hasAlphaChannel()) {
        // Qt pads rows to 4 bytes (17 pixels take 51 bytes but occupy 52), hence the stride passed
        // along with the width.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        size = lossless ? WebPEncodeLosslessRGB(rgb.constBits(), rgb.width(), rgb.height(),
                                                int(rgb.bytesPerLine()), &output)
                        : WebPEncodeRGB(rgb.constBits(), rgb.width(), rgb.height(),
                                        int(rgb.bytesPerLine()), float(quality), &output);
    } else {
        // The simple lossless call may change the colour of fully transparent pixels, unlike
        // writeAnimatedWebp, which sets `exact`.
        size = lossless
                   ? WebPEncodeLosslessBGRA(bgra, image.width(), image.height(), stride, &output)
                   : WebPEncodeBGRA(bgra, image.width(), image.height(), stride, float(quality),
                                    &output);
    }
    QByteArray file(reinterpret_cast<const char *>(output), qsizetype(size));
    WebPFree(output);
    return file;
}

QByteArray withWebpIccProfile(const QByteArray &webp, const QByteArray &profile)
{
    const WebPData still{reinterpret_cast<const uint8_t *>(webp.data()), size_t(webp.size())};
    // With 0 the mux points into the bytes of `webp` instead of copying them, so these must stay
    // unchanged until it is deleted.
    WebPMux *mux = WebPMuxCreate(&still, 0);
    const WebPData icc{reinterpret_cast<const uint8_t *>(profile.data()), size_t(profile.size())};
    WebPMuxSetChunk(mux, "ICCP", &icc, 1);
    WebPData output;
    WebPDataInit(&output);
    // Assembling allocates a buffer of its own, so the mux can go before the bytes are copied out.
    WebPMuxAssemble(mux, &output);
    WebPMuxDelete(mux);
    QByteArray file(reinterpret_cast<const char *>(output.bytes), qsizetype(output.size));
    WebPDataClear(&output);
    return file;
}

// Needs at least one frame, as the first sets the canvas size. The encoder takes start times, so
// durations are summed on the way.
QByteArray writeAnimatedWebp(const QList<WebpFrameSpec> &frames, int loopCount)
{
    const QSize size = frames.first().image.size();
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    options.anim_params.loop_count = loopCount;
    WebPAnimEncoder *encoder = WebPAnimEncoderNew(size.width(), size.height(), &options);
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = 1;
    // Keep the colour of transparent pixels, so the canvas holds exactly what was given.
    config.exact = 1;
    int timestamp = 0;
    for (const WebpFrameSpec &frame : frames) {
        const QImage image = frame.image.convertToFormat(QImage::Format_ARGB32);
        WebPPicture picture;
        WebPPictureInit(&picture);
        // Must be set before the import, which then fills the ARGB buffer that lossless coding
        // works from, not YUV planes.
        picture.use_argb = 1;
        picture.width = size.width();
        picture.height = size.height();
        WebPPictureImportBGRA(&picture, image.constBits(), int(image.bytesPerLine()));
        WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
        WebPPictureFree(&picture);
        // Durations of 100, 250 and 40 give starts at 0, 100 and 350, and an end at 390.
        timestamp += frame.durationMs;
    }
    // A null frame marks the end; its timestamp is what gives the last frame its duration.
    WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
    WebPData data;
    WebPDataInit(&data);
    WebPAnimEncoderAssemble(encoder, &data);
    WebPAnimEncoderDelete(encoder);
    QByteArray file(reinterpret_cast<const char *>(data.bytes), qsizetype(data.size));
    WebPDataClear(&data);
    return file;
}

// Patches its own copy in place; no length changes, so the chunk offsets stay valid throughout.
QByteArray withWebpDurations(QByteArray webp, int durationMs)
{
    // An ANMF chunk's data begins with the frame's offset (3 + 3 bytes), size (3 + 3) and then
    // its duration (3).
    for (const Chunk &chunk : chunksOf(webp)) {
        if (chunk.name != "ANMF")
            continue;
        // Skips the 8-byte chunk header and the 12 bytes of offset and size.
        char *duration = webp.data() + chunk.offset + 8 + 12;
        // 24 bits, low byte first: 1000 is stored as e8 03 00.
        duration[0] = char(durationMs & 0xff);
        duration[1] = char((durationMs >> 8) & 0xff);
        duration[2] = char((durationMs >> 16) & 0xff);
    }
    return webp;
}

// Needs a file with at least one ANMF chunk, or the count would never be reached. Chunks that
// follow the first frame and are not frames are dropped.
QByteArray withWebpFrameCount(const QByteArray &webp, int frameCount)
{
    QByteArray frames;
    int have = 0;
    qsizetype firstFrame = -1;
    for (const Chunk &chunk : chunksOf(webp)) {
        if (chunk.name != "ANMF")
            continue;
        if (firstFrame < 0)
            firstFrame = chunk.offset;
        frames += webp.mid(chunk.offset, 8 + chunk.size + (chunk.size & 1));
        ++have;
    }
    // Keeps all that precedes the first frame, the file header included.
    QByteArray file = webp.left(firstFrame);
    // Whole sets are added, so the count may overshoot: 3 frames and a target of 10000 give 3334
    // copies, 10002 frames.
    for (int copies = 0; copies * have < frameCount; ++copies)
        file += frames;
    setRiffSize(file);
    return file;
}

} // namespace lupora::testing
