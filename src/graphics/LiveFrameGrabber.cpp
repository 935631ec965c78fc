// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/LiveFrameGrabber.h"

#include "platform/ScreenSource.h"

namespace lupora {

LiveFrameGrabber::LiveFrameGrabber(ScreenSource &screen) : m_screen(screen) {}

bool LiveFrameGrabber::grabInto(const Rect &source, QImage &frame)
{
    const QRect area = toQRect(source);
    // Asked before the capture and on every call, so that a change landing between this question
    // and the capture is reported again next time rather than lost.
    const bool changed = m_screen.contentsChanged(area);
    if (m_hasFrame && !changed && source == m_lastSource && frame.size() == m_lastFrameSize)
        return false;

    if (area.isEmpty()) {
        frame.fill(Qt::black);
    } else {
        const QImage &pixels = m_screen.grab(area);
        m_stretcher.stretch(pixels, frame);
    }
    m_lastSource = source;
    m_lastFrameSize = frame.size();
    m_hasFrame = true;
    return true;
}

void LiveFrameGrabber::invalidate()
{
    m_hasFrame = false;
}

} // namespace lupora
