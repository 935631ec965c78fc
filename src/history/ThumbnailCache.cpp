// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ThumbnailCache.h"

#include "codecs/PictureDecoder.h"
#include "graphics/NearestStretcher.h"
#include "history/ThumbnailFiles.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace lupora {
namespace {

// Keeps reduced thumbnails in memory within a byte budget, dropping the least recently used first.
// m_order holds the entries, newest use at the front, m_index finds an entry by picture path, and
// m_heldBytes sums their image sizes; insert(), forget() and clear() must change all three
// together. thumbnailFor() reuses an entry while its file's path, size and time match, and
// otherwise decodes; keep() stores an image already at hand.
qint64 bytesOf(const QImage &image)
{
    return image.sizeInBytes();
}

// `image` reduced to at most `height` rows with its shape kept.
QImage reducedForList(QImage image, int height)
{
    if (image.isNull() || image.height() <= height)
        return image;
    // A 4000 x 3000 image at height 100 becomes 133 wide; a very narrow one still gets one column.
    const int width =
        std::max(1, int(std::lround(double(image.width()) * height / double(image.height()))));
    QImage reduced(width, height, QImage::Format_RGB32);
    if (reduced.isNull())
        return image;
    NearestStretcher().stretch(image, reduced);
    return reduced;
}

// The decoded file, reduced to at most `height` rows with its shape kept.
QImage decodeForList(const QString &file, int height, DecodeOptions options)
{
    options.minHeight = height;
    return reducedForList(decodePictureFile(file, options).image, height);
}

} // namespace

ThumbnailCache::ThumbnailCache(const ThumbnailFiles &files, qint64 budgetBytes)
    : m_files(files), m_budgetBytes(budgetBytes)
{
}

QImage ThumbnailCache::thumbnailFor(const QString &picturePath)
{
    // Nothing is stored for a pending picture, so a later call looks again.
    if (m_files.isPending(picturePath))
        return {};
    const QString file = m_files.ThumbnailFileFor(picturePath);
    const QFileInfo info(file);
    if (!info.isFile()) {
        forget(picturePath);
        return {};
    }
    // Taken before the decode: if the file is rewritten meanwhile, the next call sees a mismatch
    // and decodes again.
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();

    const auto found = m_index.constFind(picturePath);
    if (found != m_index.constEnd()) {
        const Order::iterator entry = found.value();
        if (entry->drawnFile == file && entry->fileSize == size && entry->modified == modified) {
            // Splicing moves the list node without invalidating its iterator, so m_index stays
            // right.
            m_order.splice(m_order.begin(), m_order, entry);
            return entry->image;
        }
        forget(picturePath);
    }

    // A file that holds no picture is kept too (as a null image), so it is not decoded again
    // at every paint.
    DecodeOptions reading;
    reading.useColorProfiles = m_useColorProfiles;
    reading.applyOrientation = m_applyOrientation;
    QImage image = decodeForList(file, kKeptHeight, reading);
    ++m_decodes;
    insert(Entry{picturePath, file, size, modified, image});
    return image;
}

void ThumbnailCache::keep(const QString &picturePath, const QString &drawnFile, const QImage &image)
{
    forget(picturePath);
    const QFileInfo info(drawnFile);
    if (info.isFile())
        insert(Entry{picturePath, drawnFile, info.size(), info.lastModified(),
                     reducedForList(image, kKeptHeight)});
}

// The path must have no entry yet, so callers forget() it first; otherwise the old entry would
// stay in m_order, counted but out of the index's reach.
void ThumbnailCache::insert(Entry entry)
{
    m_heldBytes += bytesOf(entry.image);
    const QString picturePath = entry.picturePath;
    m_order.push_front(std::move(entry));
    m_index.insert(picturePath, m_order.begin());
    // With a budget of 100 and 60 + 30 held, adding 50 gives 140, and dropping the oldest 60
    // leaves 80. The new entry stays even if it exceeds the budget alone.
    while (m_heldBytes > m_budgetBytes && m_order.size() > 1)
        dropLeastRecent();
}

bool ThumbnailCache::setReading(bool useColorProfiles, bool applyOrientation)
{
    if (useColorProfiles == m_useColorProfiles && applyOrientation == m_applyOrientation)
        return false;
    m_useColorProfiles = useColorProfiles;
    m_applyOrientation = applyOrientation;
    // The entries' files have not changed, so images read the old way would still match and be
    // shown.
    clear();
    return true;
}

void ThumbnailCache::forget(const QString &picturePath)
{
    const auto found = m_index.find(picturePath);
    if (found == m_index.end())
        return;
    // The size must be subtracted while the entry still exists.
    m_heldBytes -= bytesOf(found.value()->image);
    m_order.erase(found.value());
    m_index.erase(found);
}

void ThumbnailCache::clear()
{
    m_order.clear();
    m_index.clear();
    m_heldBytes = 0;
}

void ThumbnailCache::dropLeastRecent()
{
    // The path passed lives inside the entry being erased, so forget() must not use it after its
    // erase from m_order.
    forget(m_order.back().picturePath);
}

} // namespace lupora
