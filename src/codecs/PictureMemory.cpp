// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureMemory.h"

#include <cstdlib>
#include <sys/mman.h>

namespace lupora {

namespace {

constexpr size_t kHugePageBytes = size_t(2) * 1024 * 1024;
// Below this a picture takes few page faults anyway, and comes from the heap.
constexpr size_t kHugePagesFromBytes = 4 * kHugePageBytes;

void freePixels(void *pixels)
{
    std::free(pixels);
}

} // namespace

QImage allocatePicture(QSize size, QImage::Format format)
{
    if (size.isEmpty() || QImage::toPixelFormat(format).bitsPerPixel() != 32)
        return QImage(size, format);
    const size_t bytesPerLine = size_t(size.width()) * 4;
    const size_t bytes = bytesPerLine * size_t(size.height());
    if (bytes < kHugePagesFromBytes)
        return QImage(size, format);
    const size_t rounded = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    void *pixels = std::aligned_alloc(kHugePageBytes, rounded);
    if (pixels == nullptr)
        return {};
    // Advice only: where huge pages are off the picture takes ordinary pages.
    madvise(pixels, rounded, MADV_HUGEPAGE);
    return QImage(static_cast<uchar *>(pixels), size.width(), size.height(),
                  qsizetype(bytesPerLine), format, freePixels, pixels);
}

} // namespace lupora
