// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"
#include "history/SharedThumbnails.h"

#include <QImage>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lupora {

// A large picture is drawn in the history list from its thumbnail in the desktop's shared cache
// (SharedThumbnails), made once and kept across runs. Small pictures are drawn from their own
// file.

// A picture gets a thumbnail when it is higher than this...
inline constexpr int kThumbnailMinPictureHeight = 260;
// ...or wider than this.
inline constexpr int kThumbnailMinPictureWidth = 400;

// Whether a picture of this size gets a thumbnail.
bool NeedsThumbnail(QSize pictureSize);

// What LoadImageForThumbnail gives: the picture (null when it cannot be decoded) and the size
// the file states, which differs from image.size() after a reduced JPEG decode.
struct ThumbnailSource
{
    QImage image;
    QSize pictureSize;
};

// Decodes the picture file at `path` for making its thumbnail: the decoder is chosen by the
// file's content, a JPEG is decoded at the smallest DCT scale that still fills a large
// thumbnail, a GIF gives its first frame (the view's animation is not touched). `reading` says
// whether colour profiles and orientation apply, as they do in the view. Errors give a null
// image and an empty size. Safe on any thread.
ThumbnailSource LoadImageForThumbnail(const QString &path, DecodeOptions reading = {});

// The outcome of making or finding one thumbnail: the file to draw the entry from (empty when
// the picture needs no thumbnail or when writing it failed), the picture to draw (the large
// thumbnail, made in memory even when it could not be written, or a small picture itself; null
// when there is none) and the error (set only when writing failed). A thumbnail is a cache: an
// entry whose thumbnail could not be written is drawn from the picture kept in memory.
struct ThumbnailOutcome
{
    QString thumbnailPath;
    QImage image;
    std::optional<QString> error;
};

// Makes the thumbnails of the picture at `picturePath` from `bitmap` (its decoded picture or a
// reduced decode; `pictureSize` is its real size, empty means bitmap.size()) when the picture
// needs them. Touches no shared state: safe on a worker thread, which hands the outcome to
// ThumbnailFiles::add on the thread that owns the list.
ThumbnailOutcome WriteThumbnailFile(const QImage &bitmap, QSize pictureSize,
                                    const QString &picturePath, const SharedThumbnails &shared);

// One picture and its thumbnail file.
struct ThumbnailLine
{
    QString picture;
    QString thumbnail;
};

// Which thumbnail file each entry of the history is drawn from. Not thread-safe: use it from one
// thread; workers use WriteThumbnailFile with shared().
class ThumbnailFiles
{
public:
    explicit ThumbnailFiles(SharedThumbnails shared = SharedThumbnails());

    const SharedThumbnails &shared() const { return m_shared; }

    // Makes and lists the thumbnail of a picture just added, when the picture is higher than 260
    // or wider than 400 pixels (of `pictureSize`, or of the bitmap when it is empty). When it
    // could not be written nothing is listed, and the outcome holds the error with the picture
    // to draw.
    ThumbnailOutcome MakeThumbnail(const QImage &bitmap, const QString &path,
                                   QSize pictureSize = {});

    // Lists a thumbnail file found or made elsewhere (on a worker) for `picture`, and ends its
    // pending state. An empty `thumbnail` (the picture needs none) only ends that.
    void add(const QString &picture, const QString &thumbnail);

    // A picture whose thumbnail a worker is still making: ThumbnailCache gives nothing for it
    // (the entry shows its background) rather than decoding the large picture itself on the
    // drawing thread, until add() or RemoveThumbnail() for it.
    void markPending(const QString &picture);
    bool isPending(const QString &picture) const { return m_pending.contains(picture); }

    // The file to draw for the picture at `path`: the thumbnail file of its first line, or `path`
    // itself when it has none. The exact path is looked for first; a path that differs only in
    // letter case finds the line too. The stored thumbnail path is returned as it is.
    QString ThumbnailFileFor(const QString &path) const;

    // Drops the first line of `path` (exact match) and ends a pending state. The shared
    // thumbnail stays for other programs; a temporary picture's goes with the picture
    // (TemporaryPictures).
    void RemoveThumbnail(const QString &path);

    // Forgets every line (the program ends).
    void removeAll();

    const std::vector<ThumbnailLine> &lines() const { return m_lines; }
    // The lines as text, "picture=thumbnail" each.
    QStringList text() const;
    bool isEmpty() const { return m_lines.empty(); }

private:
    SharedThumbnails m_shared;
    std::vector<ThumbnailLine> m_lines;
    QSet<QString> m_pending;
};

// The start-up sweep of the private thumbnail folders that earlier versions kept for one run in
// `baseFolder` (empty: TempFolder()): deletes those whose run has ended, skipping those whose
// lock a running instance holds. Temporary pictures of a saved history live outside these
// folders and are never touched. Returns how many folders were removed.
int RemoveLeftoverThumbnails(const QString &baseFolder = {});

} // namespace lupora
