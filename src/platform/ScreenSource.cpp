// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenSource.h"

#include "platform/PixelCopy.h"

namespace lupora {

// Reads captures that hold only part of an area, as single pixels or as one whole opaque image,
// with black wherever nothing is held; waking and direct presenting are refused unless a source
// overrides them.
QRgb ScreenCapture::pixelAt(QPoint p) const
{
    // With area starting at x = 100 and held at x = 150, p.x() = 60 gives 60 + 100 - 150 = 10.
    const QPoint inHeld = p + area.topLeft() - held.topLeft();
    if (!pixels || !pixels->rect().contains(inHeld))
        return qRgb(0, 0, 0);
    return pixels->pixel(inHeld) | OpaqueBits;
}

ScreenSource::~ScreenSource() = default;

const QImage &ScreenSource::grab(const QRect &area)
{
    if (!resetToBlack(m_whole, area.size()))
        return m_whole;
    const ScreenCapture capture = grabVisible(area);
    if (capture.pixels)
        pasteOpaque(capture.pixels->constBits(), capture.pixels->bytesPerLine(),
                    capture.held.size(), m_whole, capture.held.topLeft() - area.topLeft());
    return m_whole;
}

bool ScreenSource::wakeOnActivity(std::function<void()>)
{
    return false;
}

FramePresenter *ScreenSource::framePresenter()
{
    return nullptr;
}

} // namespace lupora
