// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/ColorProfile.h"

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <memory>

struct WebPAnimDecoder;

namespace lupora {

// The frames of an animated WebP file in order, each already composed on the canvas by
// libwebp's animation decoder (blending and disposal as the file asks). The file's bytes must
// outlive the reader.
class WebpFrames
{
public:
    explicit WebpFrames(QByteArrayView file);
    ~WebpFrames();
    WebpFrames(const WebpFrames &) = delete;
    WebpFrames &operator=(const WebpFrames &) = delete;

    // False when libwebp could not read the file's frame list.
    bool isOpen() const { return m_decoder != nullptr; }
    QSize canvasSize() const { return m_canvasSize; }
    int frameCount() const { return m_frameCount; }
    // The file's loop count: 0 = for ever, n = n plays in all.
    int loopCount() const { return m_loopCount; }

    // Decodes the next frame; false when there is none or it cannot be decoded.
    bool next();
    // Back before the first frame.
    void rewind();
    // The frame last decoded; -1 before the first.
    int index() const { return m_index; }
    // Draws the canvas, as the frame last decoded left it and converted to sRGB by `profile`,
    // onto plain white into `picture` (made the canvas's size as Format_RGB32 when it is not).
    void drawCanvas(QImage &picture, const ColorProfile &profile) const;

private:
    struct Closer
    {
        void operator()(WebPAnimDecoder *decoder) const;
    };
    std::unique_ptr<WebPAnimDecoder, Closer> m_decoder;
    QSize m_canvasSize;
    int m_frameCount = 0;
    int m_loopCount = 0;
    const unsigned char *m_canvas = nullptr;
    int m_index = -1;
};

} // namespace lupora
