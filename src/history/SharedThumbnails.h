// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace lupora {

// The two sizes of the desktop's shared thumbnail cache: a thumbnail fits a square of this many
// pixels, keeping the picture's shape.
enum class ThumbnailFlavour { Normal, Large };

int thumbnailSide(ThumbnailFlavour flavour);

// The size of the thumbnail of a picture of `pictureSize` in `flavour`: the picture fitted into
// the square, at least one pixel each way; a picture that fits already keeps its size. Empty for
// an empty picture.
QSize ThumbnailSize(QSize pictureSize, ThumbnailFlavour flavour);

// The thumbnails that file managers and picture viewers share: one PNG per picture and size in
// $XDG_CACHE_HOME/thumbnails/{normal,large}, named by the MD5 of the picture's file URI, which
// states in its text chunks the URI and the modification time of the picture it was made from.
// Pictures another program has seen cost nothing to draw, and the thumbnails made here serve the
// others in turn. A thumbnail whose URI or time does not match its picture is stale: it is not
// used, and making it again replaces it. Safe on any thread: it holds nothing but its folder.
class SharedThumbnails
{
public:
    // `root` empty means "thumbnails" in $XDG_CACHE_HOME (or in ~/.cache when that is unset,
    // empty or relative).
    explicit SharedThumbnails(QString root = {});

    const QString &root() const { return m_root; }

    // The URI a thumbnail names its picture by: "file://" and the absolute path, escaped.
    static QByteArray uriOf(const QString &picturePath);
    // Where the thumbnail of the picture at `picturePath` is kept in `flavour`.
    QString pathOf(const QString &picturePath, ThumbnailFlavour flavour) const;

    // The thumbnail of the picture at `picturePath` in `flavour`, opaque Format_RGB32; null when
    // there is none, it cannot be read, or it is stale.
    QImage readFresh(const QString &picturePath, ThumbnailFlavour flavour) const;

    // Writes both thumbnails of the picture at `picturePath` from `picture`, its decoded picture
    // or a reduced decode of it (`pictureSize` is its real size; empty means picture.size()).
    // Each goes into a new file of its folder (mode 0600, folders 0700) and takes its place by a
    // rename, so that no reader sees half a thumbnail. Returns the large thumbnail, scaled from
    // `picture` (null only when it could not be made), and the reason when the files could not be
    // written: the thumbnail is still there to draw.
    struct Written
    {
        QImage large;
        std::optional<QString> error;
    };
    Written write(const QString &picturePath, const QImage &picture, QSize pictureSize = {}) const;

    // Deletes both thumbnails of the picture at `picturePath` (a picture of ours that goes).
    void remove(const QString &picturePath) const;

private:
    QString m_root;
};

} // namespace lupora
