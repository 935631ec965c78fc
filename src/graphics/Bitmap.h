// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace lupora {

// Working bitmaps are QImage in Format_RGB32 (0xffRRGGBB: colour only, the top byte opaque).

// A new empty working bitmap. Qt has no 0 x 0 image with a format, so this is a null image;
// it becomes Format_RGB32 as soon as SetBitmapSize gives it pixels.
QImage NewBitmap24();

// Resizes `p` to w x h (negative sizes count as 0): the overlapping top-left part keeps its
// pixels and the new area is black. The result is Format_RGB32. Nothing is allocated when the
// size is unchanged and `p` is already Format_RGB32. When memory runs out `p` becomes empty.
void SetBitmapSize(QImage &p, int w, int h);

} // namespace lupora
