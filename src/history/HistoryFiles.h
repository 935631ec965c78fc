// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/PictureClaims.h"
#include "history/RecordDetails.h"
#include "history/ThumbnailFiles.h"

#include <QDateTime>
#include <QImage>
#include <QStringList>

#include <vector>

namespace lupora {

// What the history keeps: a record per entry of its list, a record-details line per picture (zoom
// and scroll, stored in the settings), the thumbnail files made for large pictures and the
// temporary pictures of pasted and captured images. No widgets: the main window shows the list,
// this keeps the files.
class HistoryFiles
{
public:
    // A temporary picture no entry lists is deleted at start once it is this old: younger ones
    // may belong to a paste that another instance is making right now.
    static constexpr qint64 kOrphanAgeSeconds = 24 * 60 * 60;

    // `tempFolder` empty means TempFolder(); tests pass a folder of their own.
    explicit HistoryFiles(const QString &tempFolder = {})
        : Thumbnails(tempFolder), m_tempFolder(tempFolder), m_claims(tempFolder)
    {
    }

    // The record of each entry of the history list, in the list's order: the list shows the
    // entries, these remember their files, zooms and scroll positions.
    std::vector<TLBRecord> Entries;
    QStringList RecordDetails;
    ThumbnailFiles Thumbnails;
    QStringList TempFiles;
    // The entries of the settings file as this instance last read or wrote them: what a save
    // tells apart from the entries another instance stored meanwhile.
    QStringList StoredEntries;

    // Whether `path` is one of the program's own temporary pictures: named as one, in the
    // temporary folder. A file of the user's that only ends the same way is not.
    bool isOwnTemporaryPicture(const QString &path) const;

    // A pasted or captured picture kept in a temporary picture of its own: its path, or why
    // there is none.
    struct KeptPicture
    {
        QString path;
        QString error;
    };
    // Writes `bitmap` whole into a new temporary picture and lists it in TempFiles; on failure
    // no file, not even a partial or empty one, is left behind.
    KeptPicture keepPicture(const QImage &bitmap);

    // Tells other running instances which temporary pictures Entries lists; call it whenever
    // Entries changes. False when the list could not be written.
    bool publishPictures();

    // Deletes the temporary pictures of entries just taken out of Entries, unless an entry
    // still lists one or another running instance does; publishes what Entries lists now.
    void releasePictures(const QStringList &removed);

    // The start-up sweep: deletes the temporary pictures in the temporary folder that neither
    // `stored` (the entries of the settings file), Entries nor another running instance lists and
    // that were last written before `now` minus kOrphanAgeSeconds, such as the part of a paste
    // that a killed run left. Returns how many went.
    int removeOrphanedPictures(const QStringList &stored,
                               const QDateTime &now = QDateTime::currentDateTimeUtc());

    // The clean-up when the program ends: every thumbnail file goes, and the temporary
    // pictures too unless `keepPictures` (a saved history still refers to them).
    void removeAtShutDown(bool keepPictures);

private:
    QString tempFolder() const;

    QString m_tempFolder;
    PictureClaims m_claims;
};

} // namespace lupora
