// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fake/FakeDesktop.h"

#include "pixels/PixelCopy.h"

namespace lupora {

// Serves grabs from a picture kept in memory, converted to RGB32 so that each pixel is one 32-bit
// value. A grab copies the parts that both a monitor and the picture cover into one reused buffer,
// so the next successful grab overwrites the pixels of an earlier capture. Change reports and
// wake-ups are separate: raising the change flag calls no waiting callback.
FakeDesktop::FakeDesktop(const QImage &desktop, QPoint origin)
    : m_desktop(desktop.convertToFormat(QImage::Format_RGB32)), m_origin(origin)
{
    m_layout.setMonitors({QRect(origin, m_desktop.size())});
}

DesktopCapabilities FakeDesktop::capabilities() const
{
    DesktopCapabilities can;
    can.liveFrames = true;
    can.pointerPosition = true;
    can.windowList = true;
    can.windowCapture = true;
    can.damage = true;
    can.pointerMoves = true;
    return can;
}

bool FakeDesktop::movePointerBy(QPoint offset)
{
    m_cursor = m_layout.nearestPoint(m_cursor + offset);
    return true;
}

ScreenCapture FakeDesktop::grabVisible(const QRect &area)
{
    ++m_grabCount;
    const QRect held = m_layout.visibleBounds(area);
    if (held.isEmpty() || !resetToBlack(m_buffer, held.size()))
        return {area, QRect(), nullptr};
    const QRect picture(m_origin, m_desktop.size());
    m_layout.forEachVisiblePart(area, [&](const QRect &monitorPart) {
        const QRect part = monitorPart & picture;
        if (part.isEmpty())
            return;
        // With the origin at 100, 0, a part starting at 150, 20 is read from row 20, 50 pixels
        // (200 bytes) in.
        const QPoint inPicture = part.topLeft() - m_origin;
        const uchar *src =
            m_desktop.constScanLine(inPicture.y()) + inPicture.x() * qsizetype(sizeof(quint32));
        pasteOpaque(src, m_desktop.bytesPerLine(), part.size(), m_buffer,
                    part.topLeft() - held.topLeft());
    });
    return {area, held, &m_buffer};
}

bool FakeDesktop::contentsChanged(const QRect &)
{
    const bool changed = m_changed;
    m_changed = false;
    return changed;
}

bool FakeDesktop::wakeOnActivity(std::function<void()> wake, int)
{
    // A pending change refuses the rest and stays raised until contentsChanged() collects it.
    if (!m_restAllowed || m_changed)
        return false;
    m_wake = std::move(wake);
    return true;
}

void FakeDesktop::wakeUp()
{
    // The member is emptied before the call, so the callback can register itself again and a
    // second wakeUp() does not repeat it.
    if (auto wake = std::exchange(m_wake, nullptr))
        wake();
}

QImage FakeDesktop::testPattern(QSize size)
{
    QImage pattern(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(pattern.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // At 300, 10 the tile numbers add to 1, giving 255; at 300, 300 they add to 2, giving
            // 0.
            const int blue = ((x / 256 + y / 256) % 2) * 255;
            row[x] = qRgb(x % 256, y % 256, blue);
        }
    }
    return pattern;
}

} // namespace lupora
