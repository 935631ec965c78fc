// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/LiveFrameGrabber.h"

#include "platform/ScreenSource.h"

namespace lupora {

LiveFrameGrabber::LiveFrameGrabber(ScreenSource &screen) : m_screen(screen) {}

const QImage *LiveFrameGrabber::grab(const Rect &source, QSize frameSize)
{
    const QRect area = toQRect(source);
    // Asked before the capture and on every call, so that a change landing between this question
    // and the capture is reported again next time rather than lost.
    const bool changed = m_screen.contentsChanged(area);
    if (m_hasFrame && !changed && source == m_lastSource && frameSize == m_lastFrameSize)
        return nullptr;
    m_lastSource = source;
    m_lastFrameSize = frameSize;
    m_hasFrame = true;
    if (area.isEmpty()) {
        if (m_black.isNull()) {
            m_black = QImage(1, 1, QImage::Format_RGB32);
            m_black.fill(Qt::black);
        }
        return &m_black;
    }
    return &m_screen.grabForStretch(area);
}

bool LiveFrameGrabber::grabInto(const Rect &source, QImage &frame)
{
    const QImage *pixels = grab(source, frame.size());
    if (!pixels)
        return false;
    m_stretcher.stretch(*pixels, frame);
    return true;
}

void LiveFrameGrabber::invalidate()
{
    m_hasFrame = false;
}

} // namespace lupora
