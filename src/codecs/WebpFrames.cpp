// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/WebpFrames.h"

#include "codecs/DrawOnWhite.h"

#include <QSysInfo>

#include <cstring>
#include <webp/demux.h>

namespace lupora {

// Steps libwebp's animation decoder through the frames and paints its current canvas into a
// QImage. The constructor opens the decoder and reads the canvas size and counts; next() then
// moves m_canvas and m_index on together, and drawCanvas() copies the pixels m_canvas points at.
// Those belong to the decoder, so the pointer holds only until the next decode, rewind or
// destruction.
void WebpFrames::Closer::operator()(WebPAnimDecoder *decoder) const
{
    WebPAnimDecoderDelete(decoder);
}

WebpFrames::WebpFrames(QByteArrayView file)
{
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        return;
    // Non-premultiplied, in the byte order of Format_ARGB32 in memory.
    options.color_mode = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? MODE_BGRA : MODE_ARGB;
    options.use_threads = 0;
    const WebPData data{reinterpret_cast<const uint8_t *>(file.data()), size_t(file.size())};
    m_decoder.reset(WebPAnimDecoderNew(&data, &options));
    WebPAnimInfo info;
    if (!m_decoder || !WebPAnimDecoderGetInfo(m_decoder.get(), &info)) {
        m_decoder.reset();
        return;
    }
    m_canvasSize = QSize(int(info.canvas_width), int(info.canvas_height));
    m_frameCount = int(info.frame_count);
    m_loopCount = int(info.loop_count);
}

WebpFrames::~WebpFrames() = default;

bool WebpFrames::next()
{
    if (!m_decoder || !WebPAnimDecoderHasMoreFrames(m_decoder.get()))
        return false;
    uint8_t *canvas = nullptr;
    int endMs = 0;
    // On failure m_index keeps the last good frame's number, and WebpComposer's loop stops there.
    if (!WebPAnimDecoderGetNext(m_decoder.get(), &canvas, &endMs))
        return false;
    m_canvas = canvas;
    ++m_index;
    return true;
}

void WebpFrames::rewind()
{
    if (m_decoder)
        WebPAnimDecoderReset(m_decoder.get());
    m_canvas = nullptr;
    m_index = -1;
}

void WebpFrames::drawCanvas(QImage &picture, const ColorProfile &profile) const
{
    if (picture.size() != m_canvasSize || picture.depth() != 32)
        picture = QImage(m_canvasSize, QImage::Format_RGB32);
    if (picture.isNull() || m_canvas == nullptr)
        return;
    picture.reinterpretAsFormat(QImage::Format_ARGB32);
    // Canvas rows are packed without padding: at width 100, row 3 starts at byte 1200.
    const size_t rowBytes = size_t(m_canvasSize.width()) * 4;
    for (int y = 0; y < m_canvasSize.height(); ++y)
        std::memcpy(picture.scanLine(y), m_canvas + rowBytes * size_t(y), rowBytes);
    // Converted while alpha is still separate, so the profile never alters the white blended in
    // next.
    profile.convertToSrgb(picture);
    drawOnWhite(picture);
}

} // namespace lupora
