// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/PictureClaims.h"
#include "history/SharedThumbnails.h"

#include <QImage>
#include <QStringList>

namespace lupora {

// The temporary pictures of pasted and captured images: a 24-bit BMP each in the private
// temporary folder, the list of those this run made, and the claims that keep other running
// instances from deleting a picture this one still lists. The history says which pictures its
// entries list; this decides which files may go. A picture that goes takes its thumbnails in the
// shared cache along, so that no copy of a cleared screenshot stays behind.
class TemporaryPictures
{
public:
    // `folder` empty means TempFolder(); tests pass a folder of their own.
    explicit TemporaryPictures(const QString &folder = {},
                               SharedThumbnails thumbnails = SharedThumbnails());

    // Whether `path` is one of the program's own temporary pictures: named as one, in the
    // temporary folder. A file of the user's that only ends the same way is not.
    bool isOwn(const QString &path) const;

    // A pasted or captured picture kept in a temporary picture of its own: its path, or why
    // there is none.
    struct Kept
    {
        QString path;
        QString error;
    };
    // Writes `bitmap` whole into a new temporary picture and remembers it as this run's; on
    // failure no file, not even a partial or empty one, is left behind. The picture is written
    // under a name of its own (kTempPictureWritingEnding) and renamed once whole, so a run killed
    // meanwhile leaves no picture that an entry could list half written. Both names are claimed
    // (publish) before they exist.
    Kept keep(const QImage &bitmap);

    // The pictures this run made and has not deleted yet.
    const QStringList &madeThisRun() const { return m_madeThisRun; }

    // Tells other running instances which of `listed` (the paths the history lists) are ours;
    // call it whenever the list changes. False when the claims could not be written.
    bool publish(const QStringList &listed);

    // Deletes the temporary pictures of entries just taken out of the history, unless `listed`
    // (what it lists now) or another running instance still lists one; publishes `listed`.
    void release(const QStringList &removed, const QStringList &listed);

    // Deletes every picture this run made, listed or not.
    void removeMadeThisRun();

    // The start-up sweep: deletes the temporary pictures in the temporary folder that neither
    // `listed` (the stored and the current entries) nor another running instance lists, such as
    // those of a history another instance ended without, and the pictures that a killed run left
    // half written. Only regular files of the user's go, and only from a folder that is private
    // (PrivateFolder); another folder is left alone, and the refusal says why.
    struct Sweep
    {
        int removed = 0; // the pictures that went
        QString refusal;
    };
    Sweep removeOrphaned(const QStringList &listed);

    // The clean-up when the program ends: this run's pictures go unless `keepPictures` (a saved
    // history still refers to them).
    void removeAtShutDown(bool keepPictures);

private:
    QString folder() const;
    void removePictures(const QStringList &paths) const;
    // Publishes the pictures the history lists, those this run made and `inFlight`.
    bool publishClaims(const QStringList &inFlight = {});

    QString m_folder;
    PictureClaims m_claims;
    QStringList m_listed; // this instance's pictures among those the history lists
    QStringList m_madeThisRun;
    SharedThumbnails m_thumbnails;
};

} // namespace lupora
