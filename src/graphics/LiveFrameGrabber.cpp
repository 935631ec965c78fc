// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/LiveFrameGrabber.h"


namespace lupora {

LiveFrameGrabber::LiveFrameGrabber(ScreenReader &screen) : m_screen(screen) {}

const ScreenCapture *LiveFrameGrabber::grab(const Rect &source, QSize frameSize)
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
    m_capture = area.isEmpty() ? ScreenCapture{area, QRect(), nullptr} : m_screen.grabVisible(area);
    return &m_capture;
}

void LiveFrameGrabber::invalidate()
{
    m_hasFrame = false;
}

} // namespace lupora
