// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/CaptureScreenRect.h"

#include "graphics/Bitmap.h"
#include "graphics/NearestStretcher.h"
#include "platform/ScreenSource.h"

namespace lupora {

QImage CaptureScreenRect(ScreenSource &screen, const Rect &dest, const Rect &source)
{
    QImage bitmap = NewBitmap24();
    SetBitmapSize(bitmap, RectWidth(dest), RectHeight(dest));
    const QRect sourceArea = toQRect(source);
    if (bitmap.isNull() || sourceArea.isEmpty())
        return bitmap;
    const QImage &pixels = screen.grab(sourceArea);
    NearestStretcher().stretch(pixels, pixels.rect(), bitmap, toQRect(dest));
    return bitmap;
}

} // namespace lupora
