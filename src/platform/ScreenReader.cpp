// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenReader.h"

#include "pixels/PixelCopy.h"

namespace lupora {

// Composes the full picture in m_whole: black first, then the pixels from grabVisible() pasted at
// held's offset within the area. If resetToBlack() returns false, the screen is not read.
const QImage &ScreenReader::grab(const QRect &area)
{
    if (!resetToBlack(m_whole, area.size()))
        return m_whole;
    const ScreenCapture capture = grabVisible(area);
    if (capture.pixels)
        pasteOpaque(capture.pixels->constBits(), capture.pixels->bytesPerLine(),
                    capture.held.size(), m_whole, capture.held.topLeft() - area.topLeft());
    return m_whole;
}

} // namespace lupora
