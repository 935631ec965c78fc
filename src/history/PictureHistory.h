// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/RecordDetails.h"
#include "history/TemporaryPictures.h"
#include "history/ThumbnailBuilder.h"
#include "history/ThumbnailCache.h"
#include "history/ThumbnailFiles.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QStringList>

#include <optional>
#include <vector>

namespace lupora {

// The history of pictures shown: its entries in order (each a picture file with the zoom and
// scroll position it was last shown at), the selected one, the record-details lines that keep
// those numbers across runs, the temporary pictures of pasted images and the thumbnails the list
// draws. It also holds the two forms the settings store: the entries as "~path" texts and the
// record-details lines. No widgets: a list view shows it through an adapter and tells it which
// entry the user picked.
//
// Signals tell what changed after the change is made; the program's own calls emit them too.
class PictureHistory : public QObject
{
    Q_OBJECT

public:
    // `tempFolder` empty means TempFolder(); tests pass a folder of their own.
    explicit PictureHistory(const QString &tempFolder = {}, QObject *parent = nullptr);
    ~PictureHistory() override;

    // An entry as the settings store it: the mark and the picture's full path.
    static QString entryText(const QString &path);

    int count() const { return int(m_entries.size()); }
    const TLBRecord &entry(int row) const { return m_entries.at(size_t(row)); }
    QStringList paths() const;

    // The selected row, -1 for none.
    int selectedRow() const { return m_selected; }
    const TLBRecord *selectedEntry() const;
    // Selects `row`; a row that is not an entry selects none.
    void select(int row);
    // Whether the selected entry is a pasted or captured picture (kept in a temporary picture).
    bool isTemporaryPictureSelected() const;

    // Keeps a picture without a file of its own (pasted or captured) in a temporary picture;
    // add() then lists it.
    TemporaryPictures::Kept keepPicture(const QImage &bitmap);
    // Appends an entry for the picture file `path` (whose decoded picture is `bitmap`) at
    // 100 % and selects it; its thumbnail is made now. A thumbnail that cannot be written to the
    // shared cache (a full disk, a folder that is not ours) is drawn from memory instead.
    void add(const QString &path, const QImage &bitmap);
    // Takes the selected entry out (its temporary picture and thumbnail go) and selects none.
    void removeSelected();
    // Takes every entry out: the temporary pictures of this run go, listed or not, and so do
    // the kept pictures of earlier runs that the entries list. Selects none.
    void clear();

    // The selected entry scrolled to (`horizontal`, `vertical`): kept in its record-details line.
    void recordScroll(int horizontal, int vertical);
    // The entry at `row` now shown at `zoom`: its positions belonged to the zoom it was last
    // shown at (`previousZoom` when it has none), so they are rescaled to keep the same picture
    // point at the top-left corner. The details line keeps the new zoom with the positions as
    // they were; the rescaled ones reach it at the next scroll. Gives the rescaled position, or
    // nothing when `row` is not an entry.
    std::optional<QPoint> rezoom(int row, int zoom, int previousZoom);

    // The picture to draw for the entry of `path`: nothing while there is no file to draw (its
    // thumbnail is still being made, or the picture is gone), a null image when the file cannot
    // be decoded.
    std::optional<QImage> thumbnailToDraw(const QString &path);

    // The stored forms, in which a path that the settings file would not give back as it is
    // is escaped (StoredPath). The entries' texts as read from the settings; rebuild() turns
    // them into entries.
    void restoreEntries(const QStringList &texts);
    // The entries' texts to store: this instance's, merged with `storedNow` (what the settings
    // file holds now) so that the entries another instance added meanwhile stay.
    QStringList entriesToStore(const QStringList &storedNow);
    void restoreRecordDetails(const QStringList &lines);
    // The record-details lines to store, merged with `storedNow`, without those of pictures
    // that are gone.
    QStringList recordDetailsToStore(const QStringList &storedNow) const;
    const QStringList &recordDetails() const { return m_recordDetails; }
    // Drops the lines of pictures that are gone (cleared pasted pictures, deleted files).
    void dropDetailsOfMissingPictures();

    // Makes the entries from the restored texts: those with the mark whose file exists, with
    // the zoom and scroll of their details line (`currentZoom` for an unreadable zoom). When
    // `keepEntries` is false the history starts empty. Selects none. Large pictures take long to
    // decode: their thumbnails are found or made on workers once the event loop runs again (the
    // newest entries first), each entry showing its background until its thumbnail is there.
    // The entry selected by then is left to the view's decode (takeDecodedPicture), so that its
    // file is decoded once.
    void rebuild(bool keepEntries, int currentZoom);

    // The picture of the file at `path` as the view decoded it (null when it could not be).
    // Makes the thumbnail of the entry selected at start from it; others are left alone.
    void takeDecodedPicture(const QString &path, const QImage &image);

    // Decodes the pictures its entries are drawn from as the view reads pictures: with their
    // colour profile and orientation applied or left as stored. A change redraws every entry.
    void setReading(bool useColorProfiles, bool applyOrientation);

    // How many picture files were decoded for thumbnails so far, on workers and for drawing
    // (tests, benchmarks).
    int thumbnailDecodeCount() const;

    // The start-up sweep of temporary pictures that neither the stored nor the current entries
    // nor another running instance list (TemporaryPictures::removeOrphaned).
    TemporaryPictures::Sweep removeOrphanedPictures();

    // The clean-up when the program ends: thumbnails are no longer made, and this run's
    // temporary pictures go (their thumbnails with them) unless `keepPictures` (a saved history
    // still refers to them). The thumbnails of other pictures stay in the shared cache.
    void shutDown(bool keepPictures);

    // Waits until every thumbnail of a rebuild is made (tests).
    void waitForThumbnails();

signals:
    void entryAdded(int row);
    void entryRemoved(int row);
    // Every entry changed at once (rebuilt, cleared, restored).
    void entriesReset();
    // The entry's picture to draw changed (its thumbnail is made).
    void entryChanged(int row);
    void selectionChanged(int row);

private:
    QStringList texts() const;
    void startThumbnails();
    void thumbnailMade(const QString &picture, const QString &thumbnail, const QImage &image);
    void forgetThumbnailOf(const QString &path);
    void releasePictures(const QStringList &removed);

    TemporaryPictures m_pictures;
    ThumbnailFiles m_thumbnails;
    ThumbnailCache m_thumbnailCache{m_thumbnails};              // the list's pictures, decoded once
    ThumbnailBuilder m_thumbnailBuilder{m_thumbnails.shared()}; // a rebuilt history's thumbnails
    // Set by a rebuild until its thumbnails are started.
    bool m_thumbnailsToStart = false;
    // The entry selected when the thumbnails started, whose thumbnail waits for the view's
    // decode of its file; empty when none does.
    QString m_awaitingView;
    std::vector<TLBRecord> m_entries;
    int m_selected = -1;
    // Texts restored from the settings and not yet rebuilt into entries.
    QStringList m_restoredTexts;
    QStringList m_recordDetails;
    // The entries of the settings file as this instance last read or wrote them: what a save
    // tells apart from the entries another instance stored meanwhile.
    QStringList m_storedEntries;
};

} // namespace lupora
