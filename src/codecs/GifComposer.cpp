// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/GifComposer.h"

#include <algorithm>
#include <cstring>

namespace lupora {

namespace {

// Carries one canvas from frame to frame. compose walks forward from m_current, disposing of the
// frame on show before it draws the next; reset clears the canvas and draws frame 0 when the walk
// must start over. drawFrame fills m_saved and dispose uses it up.
constexpr QRgb kBackground = 0xffffffff;

// Does no clipping: the rectangle must lie within the canvas, as GifFrame::rect does.
void fillRect(QImage &canvas, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(canvas.scanLine(y)) + rect.left(), rect.width(),
                    kBackground);
}

} // namespace

GifComposer::GifComposer(const GifAnimation &animation) : m_animation(animation) {}

int GifComposer::frameCount() const
{
    return int(m_animation.frames.size());
}

const QImage &GifComposer::compose(int n)
{
    if (frameCount() == 0) {
        m_canvas = QImage();
        return m_canvas;
    }
    // Needs at least one frame, as the clamp's upper bound would otherwise be -1, below its lower
    // one.
    n = std::clamp(n, 0, frameCount() - 1);
    // Drawing can't be undone, so going from frame 5 to 3 resets and then draws 1, 2 and 3.
    if (n < m_current || m_current < 0 || m_canvas.isNull())
        reset();
    while (m_current < n) {
        if (m_current >= 0)
            dispose(m_current);
        ++m_current;
        drawFrame(m_current);
    }
    return m_canvas;
}

void GifComposer::reset()
{
    m_current = -1;
    m_saved = QImage();
    if (m_canvas.size() != m_animation.size)
        m_canvas = QImage(m_animation.size, QImage::Format_RGB32);
    m_canvas.fill(kBackground);
    drawFrame(0);
    m_current = 0;
}

void GifComposer::drawFrame(int n)
{
    const GifFrame &frame = m_animation.frames.at(n);
    if (m_canvas.isNull() || frame.rect.isEmpty() || frame.pixels.isNull())
        return;
    // Must be copied before the pixels are drawn, or dispose would put back this frame itself.
    if (frame.disposal == GifDisposal::Previous)
        m_saved = m_canvas.copy(frame.rect);
    const QList<QRgb> table = frame.pixels.colorTable();
    const int tableSize = int(table.size());
    for (int y = 0; y < frame.rect.height(); ++y) {
        const uchar *src = frame.pixels.constScanLine(y);
        auto *dst =
            reinterpret_cast<QRgb *>(m_canvas.scanLine(frame.rect.top() + y)) + frame.rect.left();
        for (int x = 0; x < frame.rect.width(); ++x) {
            // An index past the table gives opaque black; a colour with alpha 0 leaves the canvas
            // showing through.
            const QRgb colour = src[x] < tableSize ? table[src[x]] : qRgb(0, 0, 0);
            if (qAlpha(colour) != 0)
                dst[x] = colour | 0xff000000U;
        }
    }
}

void GifComposer::dispose(int n)
{
    const GifFrame &frame = m_animation.frames.at(n);
    if (m_canvas.isNull() || frame.rect.isEmpty())
        return;
    switch (frame.disposal) {
    case GifDisposal::Keep:
        break;
    case GifDisposal::Background:
        fillRect(m_canvas, frame.rect);
        break;
    case GifDisposal::Previous:
        // The size check keeps the row copies within m_saved; an RGB32 pixel takes 4 bytes.
        if (!m_saved.isNull() && m_saved.size() == frame.rect.size()) {
            for (int y = 0; y < frame.rect.height(); ++y)
                std::memcpy(m_canvas.scanLine(frame.rect.top() + y) + frame.rect.left() * 4,
                            m_saved.constScanLine(y), size_t(frame.rect.width()) * 4);
        }
        m_saved = QImage();
        break;
    }
}

} // namespace lupora
