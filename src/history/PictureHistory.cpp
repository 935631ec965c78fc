// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/PictureHistory.h"

#include "history/StoredHistoryMerge.h"
#include "history/StoredPath.h"
#include "history/TempFileNames.h"

#include <QFile>

namespace lupora {

namespace {

// Keeps a list of pictures in step with its stored text form, its zoom and scroll details, its
// thumbnails and the temporary pictures behind it. At start, restoreEntries() and
// restoreRecordDetails() only hold the stored lines; rebuild() turns them into entries and queues
// the thumbnail work. From then on entries are addressed by row, and m_selected is either -1 or a
// valid index into m_entries. Changes are made to the lists first and announced by signal
// afterwards, so a listener that calls back finds the new state.
constexpr QLatin1Char kEntryMark('~');

} // namespace

PictureHistory::PictureHistory(const QString &tempFolder, QObject *parent)
    : QObject(parent), m_pictures(tempFolder)
{
    connect(&m_thumbnailBuilder, &ThumbnailBuilder::made, this, &PictureHistory::thumbnailMade);
}

PictureHistory::~PictureHistory()
{
    m_thumbnailBuilder.cancel(); // before the thumbnail list it reports to goes
}

QString PictureHistory::entryText(const QString &path)
{
    return kEntryMark + path;
}

QStringList PictureHistory::paths() const
{
    QStringList listed;
    listed.reserve(count());
    for (const TLBRecord &record : m_entries)
        listed << record.FileName;
    return listed;
}

QStringList PictureHistory::texts() const
{
    // Lines restored but not yet rebuilt come first, so a save made before rebuild() still
    // contains them.
    QStringList listed = m_restoredTexts;
    for (const TLBRecord &record : m_entries)
        listed << entryText(storedPath(record.FileName));
    return listed;
}

// The pointer goes into m_entries and is invalid after the next entry is added or removed; null
// when nothing is selected.
const TLBRecord *PictureHistory::selectedEntry() const
{
    return m_selected < 0 ? nullptr : &m_entries[size_t(m_selected)];
}

void PictureHistory::select(int row)
{
    // A row outside the list, such as a stale one after a removal, clears the selection instead of
    // failing.
    const int selected = row >= 0 && row < count() ? row : -1;
    m_selected = selected;
    // Another entry shown first: the view will not decode the one whose thumbnail waited.
    if (!m_awaitingView.isEmpty() &&
        (selected < 0 || m_entries[size_t(selected)].FileName != m_awaitingView)) {
        if (m_thumbnails.isPending(m_awaitingView))
            m_thumbnailBuilder.start({m_awaitingView});
        m_awaitingView.clear();
    }
    emit selectionChanged(selected);
}

bool PictureHistory::isTemporaryPictureSelected() const
{
    const TLBRecord *record = selectedEntry();
    return record && isTemporaryPicture(record->FileName);
}

TemporaryPictures::Kept PictureHistory::keepPicture(const QImage &bitmap)
{
    return m_pictures.keep(bitmap);
}

void PictureHistory::add(const QString &path, const QImage &bitmap)
{
    // A thumbnail is a cache: one the shared folder does not take is drawn from memory.
    const ThumbnailOutcome outcome = m_thumbnails.MakeThumbnail(bitmap, path);
    if (outcome.thumbnailPath.isEmpty() && !outcome.image.isNull())
        m_thumbnailCache.keep(path, m_thumbnails.ThumbnailFileFor(path), outcome.image);
    const TLBRecord record{path, 100, 0, 0};
    m_entries.push_back(record);
    AddRecordDetails(m_recordDetails, record);
    m_pictures.publish(paths());
    // The row is announced before select() reports it as selected, so a listener has the row by
    // then.
    emit entryAdded(count() - 1);
    select(count() - 1);
}

void PictureHistory::removeSelected()
{
    if (m_selected < 0)
        return;
    const int row = m_selected;
    // A copy, because the record it comes from is destroyed by the erase below.
    const QString path = m_entries[size_t(row)].FileName;
    forgetThumbnailOf(path);
    m_entries.erase(m_entries.begin() + row);
    // Reset before the signal: the old index would now name the following entry, or lie past the
    // end if the last one went.
    m_selected = -1;
    emit entryRemoved(row);
    // After the erase, so that paths() lists only what remains; a picture that another row still
    // shows is still in it.
    releasePictures({path});
    emit selectionChanged(-1);
}

void PictureHistory::clear()
{
    // A thumbnail in the making would outlive the pictures deleted below.
    m_thumbnailBuilder.cancel();
    // Dropped without starting its thumbnail, as select() would do, since its entry is about to
    // go.
    m_awaitingView.clear();
    m_pictures.removeMadeThisRun();
    // Taken while m_entries is still full: both the thumbnails and the release below need the old
    // paths.
    const QStringList removed = paths();
    for (const QString &path : removed)
        forgetThumbnailOf(path);
    m_entries.clear();
    m_restoredTexts.clear();
    m_selected = -1;
    emit entriesReset();
    releasePictures(removed);
    emit selectionChanged(-1);
}

void PictureHistory::releasePictures(const QStringList &removed)
{
    m_pictures.release(removed, paths());
}

void PictureHistory::recordScroll(int horizontal, int vertical)
{
    if (m_selected < 0)
        return;
    TLBRecord &record = m_entries[size_t(m_selected)];
    record.HScroll = horizontal;
    record.VScroll = vertical;
    UpdateRecordDetails(m_recordDetails, record);
}

std::optional<QPoint> PictureHistory::rezoom(int row, int zoom, int previousZoom)
{
    if (row < 0 || row >= count())
        return std::nullopt;
    TLBRecord &record = m_entries[size_t(row)];
    // The positions belong to the zoom the entry was last shown at, which is the window's
    // previous zoom only while it stays on show: an entry shown again comes back where it was
    // left, not rescaled from another entry's zoom.
    const int oldZoom = record.Zoom > 0 ? record.Zoom : previousZoom;
    record.Zoom = zoom;
    UpdateRecordDetails(m_recordDetails, record);
    const auto rescaled = [zoom, oldZoom](int position) {
        // The product is formed in 64 bits, since a position of 30000000 at zoom 200 gives
        // 6000000000, beyond an int. The result is truncated: position 333 going from zoom 100 to
        // 150 becomes 499. With no old zoom to scale from, the position stays.
        return oldZoom == 0 ? position : int(double(qint64(position) * zoom) / oldZoom);
    };
    record.HScroll = rescaled(record.HScroll);
    record.VScroll = rescaled(record.VScroll);
    return QPoint(record.HScroll, record.VScroll);
}

void PictureHistory::thumbnailMade(const QString &picture, const QString &thumbnail,
                                   const QImage &image)
{
    if (!paths().contains(picture)) {
        // Removed while its thumbnail was made: a deleted picture of ours leaves none behind.
        if (!QFile::exists(picture) && m_pictures.isOwn(picture))
            m_thumbnails.shared().remove(picture);
        return;
    }
    m_thumbnails.RemoveThumbnail(picture); // found fresh and made from the view's decode too
    m_thumbnails.add(picture, thumbnail);
    m_thumbnailCache.forget(picture);
    if (!image.isNull())
        m_thumbnailCache.keep(picture, m_thumbnails.ThumbnailFileFor(picture), image);
    // No early exit: the same picture may be listed in several rows, and each has to be redrawn.
    for (int row = 0; row < count(); ++row) {
        if (m_entries[size_t(row)].FileName == picture)
            emit entryChanged(row);
    }
}

void PictureHistory::forgetThumbnailOf(const QString &path)
{
    m_thumbnails.RemoveThumbnail(path);
    m_thumbnailCache.forget(path);
}

void PictureHistory::setReading(bool useColorProfiles, bool applyOrientation)
{
    m_thumbnailBuilder.setReading(useColorProfiles, applyOrientation);
    if (m_thumbnailCache.setReading(useColorProfiles, applyOrientation))
        emit entriesReset();
}

std::optional<QImage> PictureHistory::thumbnailToDraw(const QString &path)
{
    // Looked up on disk at every call, so a thumbnail file deleted meanwhile gives nullopt
    // whatever the cache holds.
    if (!QFile::exists(m_thumbnails.ThumbnailFileFor(path)))
        return std::nullopt;
    return m_thumbnailCache.thumbnailFor(path);
}

void PictureHistory::restoreEntries(const QStringList &texts)
{
    // Kept twice for different ends: m_storedEntries is the base the next merge compares with,
    // while m_restoredTexts stands in for the entries until rebuild().
    m_storedEntries = texts;
    m_restoredTexts = texts;
    m_entries.clear();
    m_selected = -1;
    emit entriesReset();
}

QStringList PictureHistory::entriesToStore(const QStringList &storedNow)
{
    // The result becomes the base of the next merge, so each call counts as a save and its result
    // should be the list that is stored.
    m_storedEntries = MergeStoredHistory(texts(), m_storedEntries, storedNow);
    return m_storedEntries;
}

// Has to run before rebuild(), which takes each entry's zoom and scroll from these lines.
void PictureHistory::restoreRecordDetails(const QStringList &lines)
{
    m_recordDetails.clear();
    for (const QString &line : lines)
        m_recordDetails << detailsLineFromStored(line);
}

QStringList PictureHistory::recordDetailsToStore(const QStringList &storedNow) const
{
    QStringList now;
    for (const QString &line : storedNow)
        now << detailsLineFromStored(line);
    QStringList lines = MergeStoredRecordDetails(m_recordDetails, now);
    // Cleaned while the lines are still in the form m_recordDetails uses, before they are turned
    // into the stored form.
    CleanupInvalidRecordDetails(lines);
    for (QString &line : lines)
        line = storedDetailsLine(line);
    return lines;
}

void PictureHistory::dropDetailsOfMissingPictures()
{
    CleanupInvalidRecordDetails(m_recordDetails);
}

void PictureHistory::rebuild(bool keepEntries, int currentZoom)
{
    // Read before the clearing below, which empties both lists it is built from. Entries already
    // present thus pass through their text form too, and lines without the mark or whose file is
    // gone are dropped.
    const QStringList stored = texts();
    m_restoredTexts.clear();
    m_entries.clear();
    m_selected = -1;
    if (!keepEntries) {
        emit entriesReset();
        return;
    }
    for (const QString &text : stored) {
        if (!text.startsWith(kEntryMark))
            continue;
        TLBRecord record{pathFromStored(text.mid(1)), 0, 0, 0};
        if (!QFile::exists(record.FileName))
            continue;
        ReadRecordDetails(m_recordDetails, record, currentZoom);
        m_entries.push_back(record);
    }
    m_pictures.publish(paths());
    // Marked before the reset is announced; select() and takeDecodedPicture() later start a
    // waiting thumbnail only if it is still pending.
    for (const TLBRecord &record : m_entries)
        m_thumbnails.markPending(record.FileName);
    emit entriesReset();
    // Started once the caller has selected the entry to show, whose decode they share.
    m_thumbnailsToStart = true;
    QMetaObject::invokeMethod(this, &PictureHistory::startThumbnails, Qt::QueuedConnection);
}

void PictureHistory::startThumbnails()
{
    // The flag lets one start through per rebuild: a queued call that arrives after
    // waitForThumbnails() or shutDown() does nothing.
    if (!m_thumbnailsToStart)
        return;
    m_thumbnailsToStart = false;
    QStringList newestFirst;
    for (auto record = m_entries.rbegin(); record != m_entries.rend(); ++record)
        newestFirst << record->FileName;
    // Keeps the first of equal paths, hence the newest: entries A, B, A are worked through as A,
    // B.
    newestFirst.removeDuplicates();
    if (const TLBRecord *selected = selectedEntry()) {
        // The selected picture is held back from the batch; its thumbnail comes from the view's
        // decode in takeDecodedPicture(), or is started by select() if another entry is shown
        // first.
        m_awaitingView = selected->FileName;
        newestFirst.removeAll(m_awaitingView);
        m_thumbnailBuilder.lookUp(m_awaitingView);
    }
    m_thumbnailBuilder.start(newestFirst);
}

void PictureHistory::takeDecodedPicture(const QString &path, const QImage &image)
{
    if (m_awaitingView.isEmpty() || path != m_awaitingView)
        return;
    // Cleared first, so a second decode of the same picture starts nothing.
    m_awaitingView.clear();
    if (m_thumbnails.isPending(path))
        m_thumbnailBuilder.startFromPicture(path, image);
}

int PictureHistory::thumbnailDecodeCount() const
{
    return m_thumbnailBuilder.picturesDecoded() + m_thumbnailCache.decodeCount();
}

TemporaryPictures::Sweep PictureHistory::removeOrphanedPictures()
{
    QStringList listed = paths();
    // Stored entries count as listed even when rebuild() left them out, so their pictures are not
    // taken for orphans.
    for (const QString &text : std::as_const(m_storedEntries))
        listed << pathFromStored(text.mid(1));
    return m_pictures.removeOrphaned(listed);
}

void PictureHistory::shutDown(bool keepPictures)
{
    // A start still queued would otherwise set the builder working again after the cancel.
    m_thumbnailsToStart = false;
    m_thumbnailBuilder.cancel();
    m_pictures.removeAtShutDown(keepPictures);
    m_thumbnails.removeAll();
}

void PictureHistory::waitForThumbnails()
{
    // Runs a start that is still queued at once, as otherwise there might be no work yet to wait
    // for.
    startThumbnails();
    m_thumbnailBuilder.waitForDone();
}

} // namespace lupora
