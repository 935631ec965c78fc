// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

#include <list>

namespace lupora {

class ThumbnailFiles;

// Decoded thumbnails for drawing the history list, so that painting and scrolling never decode a
// file again while nothing changed. An entry is keyed by the picture's path and checked against
// the drawn file's path, size and modification time at every lookup: a file that changed (or a
// new thumbnail file for the path) is decoded afresh. Least recently used entries go once the
// held pixels pass the byte budget.
class ThumbnailCache
{
public:
    // The tallest image kept: the largest list entry draws its picture at most 126 pixels high,
    // so taller decodes are reduced (keeping their shape) to this height before they are kept.
    static constexpr int kKeptHeight = 128;
    static constexpr qint64 kDefaultBudgetBytes = qint64(64) * 1024 * 1024;

    explicit ThumbnailCache(const ThumbnailFiles &files, qint64 budgetBytes = kDefaultBudgetBytes);

    // The picture to draw for the history entry of `picturePath`: its thumbnail file
    // (ThumbnailFiles::ThumbnailFileFor) decoded, a JPEG reduced, Format_RGB32, at most
    // kKeptHeight high. Null when the file is missing or holds no picture, and while the
    // picture's thumbnail is pending (ThumbnailFiles::markPending).
    QImage thumbnailFor(const QString &picturePath);

    // Keeps `image`, decoded elsewhere from `drawnFile` or from the picture that file shows
    // (a worker's thumbnail, the view's decode), as what to draw for `picturePath` while
    // `drawnFile` stays as it is now, so that drawing the entry decodes nothing.
    void keep(const QString &picturePath, const QString &drawnFile, const QImage &image);

    // Reads the files it draws as the view reads pictures: converted by their colour profile
    // and turned as their metadata says, or with either left as stored. Returns whether that
    // changed; what was kept is dropped then, so that every entry is drawn afresh.
    bool setReading(bool useColorProfiles, bool applyOrientation);

    // Drops what is kept for `picturePath` (an entry removed from the list).
    void forget(const QString &picturePath);
    void clear();

    // How many files were decoded so far, and the bytes held now.
    int decodeCount() const { return m_decodes; }
    qint64 heldBytes() const { return m_heldBytes; }

private:
    struct Entry
    {
        QString picturePath;
        QString drawnFile;
        qint64 fileSize = -1;
        QDateTime modified;
        QImage image;
    };
    using Order = std::list<Entry>; // most recently used first

    void insert(Entry entry);
    void dropLeastRecent();

    const ThumbnailFiles &m_files;
    qint64 m_budgetBytes;
    qint64 m_heldBytes = 0;
    int m_decodes = 0;
    bool m_useColorProfiles = true;
    bool m_applyOrientation = true;
    Order m_order;
    QHash<QString, Order::iterator> m_index;
};

} // namespace lupora
