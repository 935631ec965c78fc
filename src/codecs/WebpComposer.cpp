// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/WebpComposer.h"

#include <algorithm>

namespace lupora {

WebpComposer::WebpComposer(const WebpAnimation &animation)
    : m_animation(animation), m_frames(animation.file)
{
}

const QImage &WebpComposer::compose(int n)
{
    if (m_animation.frameCount() == 0 || !m_frames.isOpen()) {
        m_picture = QImage();
        return m_picture;
    }
    n = std::clamp(n, 0, m_animation.frameCount() - 1);
    if (n == m_shown)
        return m_picture;
    if (n < m_frames.index())
        m_frames.rewind();
    // The decoder read every one of these frames once already, so a failure here can only be
    // memory running out: the last frame decoded stays.
    while (m_frames.index() < n && m_frames.next()) {
    }
    m_frames.drawCanvas(m_picture, m_animation.profile);
    m_shown = n;
    return m_picture;
}

} // namespace lupora
