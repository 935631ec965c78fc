// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/CaptureScreenRect.h"

#include "graphics/Bitmap.h"
#include "graphics/NearestStretcher.h"
#include "platform/ScreenReader.h"

namespace lupora {

QImage CaptureScreenRect(ScreenReader &screen, const Rect &dest, const Rect &source)
{
    QImage bitmap = NewBitmap24();
    SetBitmapSize(bitmap, RectWidth(dest), RectHeight(dest));
    const QRect sourceArea = toQRect(source);
    if (bitmap.isNull() || sourceArea.isEmpty())
        return bitmap;
    // Only the on-screen part is read, so a source far larger than the screen costs no more.
    NearestStretcher stretcher;
    stretchCapture(stretcher, screen.grabVisible(sourceArea), bitmap, toQRect(dest));
    return bitmap;
}

void stretchCapture(NearestStretcher &stretcher, const ScreenCapture &capture, QImage &dst,
                    const QRect &to, const QRect &clip)
{
    static const QImage nothing;
    stretcher.stretchPart(capture.pixels ? *capture.pixels : nothing,
                          capture.held.translated(-capture.area.topLeft()),
                          QRect(QPoint(0, 0), capture.area.size()), dst, to,
                          clip.isEmpty() ? dst.rect() : clip);
}

} // namespace lupora
