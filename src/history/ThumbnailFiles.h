// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLockFile>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace lupora {

// A large picture is drawn in the history list from a reduced copy, its thumbnail file: a 24-bit
// BMP 200 pixels high, made once when the entry is added or rebuilt, and deleted when the program
// ends. Small pictures are drawn from their own file.

inline constexpr int kThumbnailHeight = 200;
// A picture gets a thumbnail file when it is higher than this...
inline constexpr int kThumbnailMinPictureHeight = 260;
// ...or wider than this.
inline constexpr int kThumbnailMinPictureWidth = 400;
// The widest thumbnail: a panorama keeps its shape but is never wider than this, so a picture of
// 100000 x 1 pixels makes an 800 x 1 thumbnail, not one of 20 million pixels.
inline constexpr int kThumbnailMaxWidth = 4 * kThumbnailHeight;

// Whether a picture of this size gets a thumbnail file.
bool NeedsThumbnail(QSize pictureSize);

// The size of the thumbnail of a picture of `pictureSize`: Trunc(W / H * 200) by 200, at least
// 1 pixel wide; past kThumbnailMaxWidth the width is kThumbnailMaxWidth and the height shrinks
// to keep the shape (at least 1). Empty for an empty picture.
QSize ThumbnailSize(QSize pictureSize);

// Writes the reduced copy of `bitmap` to the existing file `thumbnailPath` as a 24-bit BMP of
// ThumbnailSize(pictureSize) (nearest-pixel stretch of the whole bitmap). `pictureSize` is the
// picture's real size when `bitmap` was decoded reduced; empty means bitmap.size(). Returns an
// error message fit for a person when the file cannot be written.
std::optional<QString> SaveThumbnail(const QImage &bitmap, const QString &thumbnailPath,
                                     QSize pictureSize = {});

// What LoadImageForThumbnail gives: the picture (null when it cannot be decoded) and the size
// the file states, which differs from image.size() after a reduced JPEG decode.
struct ThumbnailSource
{
    QImage image;
    QSize pictureSize;
};

// Decodes the picture file at `path` for making its thumbnail: the decoder is chosen by the
// file's content, a JPEG is decoded at the smallest DCT scale that still gives
// kThumbnailHeight rows, a GIF gives its first frame (the view's animation is not touched).
// Errors give a null image and an empty size. Safe on any thread.
ThumbnailSource LoadImageForThumbnail(const QString &path);

// The outcome of making one thumbnail file: the file made (empty when the picture needs none or
// when it failed) and the error (set only when it failed).
struct ThumbnailOutcome
{
    QString thumbnailPath;
    std::optional<QString> error;
};

// Makes the thumbnail file of the picture at `picturePath` in `folder` when the picture needs one:
// the file is created exclusively (mode 0600) with a name "TMP", a random part, the picture's
// file name and ".BMP". Touches no shared state: safe on a worker thread, which hands the
// outcome to ThumbnailFiles::add on the thread that owns the list.
ThumbnailOutcome WriteThumbnailFile(const QImage &bitmap, QSize pictureSize,
                                    const QString &picturePath, const QString &folder);
// The same from the file alone: LoadImageForThumbnail, then WriteThumbnailFile.
ThumbnailOutcome WriteThumbnailFileFor(const QString &picturePath, const QString &folder);

// One picture and its thumbnail file.
struct ThumbnailLine
{
    QString picture;
    QString thumbnail;
};

// The thumbnail files of this run. They live in a private folder of their own inside the base
// folder (the temporary folder of the program: TempFolder()), held by a lock file as long as this
// object lives, so that a later start can tell the folders of crashed runs (lock free) from those
// of a running instance (lock held) and delete only the first (RemoveLeftoverThumbnails).
// The destructor deletes this run's thumbnail files, like removeAll.
// Not thread-safe: use it from one thread; workers use WriteThumbnailFile with folder().
class ThumbnailFiles
{
public:
    // `baseFolder` empty means TempFolder(). Nothing is made on disk before the first thumbnail.
    explicit ThumbnailFiles(QString baseFolder = {});
    ~ThumbnailFiles();
    ThumbnailFiles(const ThumbnailFiles &) = delete;
    ThumbnailFiles &operator=(const ThumbnailFiles &) = delete;

    // Makes and lists the thumbnail of a picture just added or rebuilt, when the picture is
    // higher than 260 or wider than 400 pixels (of `pictureSize`, or of the bitmap when it is
    // empty). Returns the error when the file could not be made or written; nothing is listed
    // then.
    std::optional<QString> MakeThumbnail(const QImage &bitmap, const QString &path,
                                         QSize pictureSize = {});

    // Lists a thumbnail file made elsewhere (WriteThumbnailFile on a worker) for `picture`, and
    // ends its pending state. An empty `thumbnail` (the picture needed none) only ends that.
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

    // Drops the first line of `path` (exact match) and deletes its thumbnail file, so that
    // removed entries leave no files behind. Other lines stay. Ends a pending state.
    void RemoveThumbnail(const QString &path);

    // The shut-down clean-up: deletes every listed thumbnail file and empties the list.
    void removeAll();

    const std::vector<ThumbnailLine> &lines() const { return m_lines; }
    // The lines as text, "picture=thumbnail" each.
    QStringList text() const;
    bool isEmpty() const { return m_lines.empty(); }

    // This run's folder of thumbnail files, made (and locked) at the first call; empty when it
    // cannot be made. Call it on the owning thread before handing the folder to workers.
    QString folder();

private:
    QString m_baseFolder;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    std::vector<ThumbnailLine> m_lines;
    QSet<QString> m_pending;
};

// The start-up sweep: deletes the thumbnail folders that runs which ended without their clean-up
// (a crash, a kill) left in `baseFolder` (empty: TempFolder()), skipping those whose lock a
// running instance holds. Temporary pictures of a saved history live outside these folders and
// are never touched. Returns how many folders were removed.
int RemoveLeftoverThumbnails(const QString &baseFolder = {});

} // namespace lupora
