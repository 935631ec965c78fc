// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureStore.h"

#include "codecs/ClipboardPicture.h"
#include "codecs/MemoryBudget.h"
#include "codecs/PictureFile.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace lupora {

namespace {

// Below this many pixels a picture decodes whole about as fast as reduced: no quick picture.
constexpr qint64 kQuickPictureMinPixels = qint64(4) * 1000 * 1000;

StoredPicture decodedPicture(const QString &path, QImage image, QString problem = {},
                             std::shared_ptr<const Animation> animation = {})
{
    StoredPicture picture;
    picture.path = path;
    picture.size = image.size();
    picture.image = std::move(image);
    picture.animation = std::move(animation);
    picture.problem = std::move(problem);
    picture.waitedFor = true;
    return picture;
}

// The quick picture of a large file whose format decodes reduced: its smallest reduced decode,
// to be shown at the full size, so that the view has its final size at once. Nothing when the
// picture is small, or when the quick picture and the whole one together would not fit the
// memory budget (the whole one alone may).
std::optional<StoredPicture> quickPicture(const QString &path, PictureFile &file,
                                          const DecodeOptions &reading)
{
    if (!file.format()->decodesReduced)
        return std::nullopt;
    DecodeOptions options = reading;
    options.minHeight = 1;
    DecodedPicture reduced = file.decode(options);
    const QSize size = reduced.fileSize;
    if (!reduced.isComplete() || qint64(size.width()) * size.height() < kQuickPictureMinPixels ||
        bitmapBytes(size) > std::min(options.maxBytes, options.sharedBudget()->available()))
        return std::nullopt;
    StoredPicture picture = decodedPicture(path, std::move(reduced.image));
    picture.size = size;
    picture.complete = false;
    return picture;
}

// Runs on a worker: a quick picture where that helps, then the whole one, each decoded as the
// file is read (never held whole in memory). It reads and writes nothing of the store, which
// may be gone before it ends.
void decodeFile(QPromise<StoredPicture> &promise, const QString &path, const DecodeOptions &reading)
{
    PictureFile file(path);
    if (!file.format()) {
        promise.addResult(decodedPicture(path, {}, file.error()));
        return;
    }
    if (std::optional<StoredPicture> quick = quickPicture(path, file, reading))
        promise.addResult(std::move(*quick));
    if (promise.isCanceled()) // superseded: nobody waits for the whole picture
        return;
    DecodedPicture whole = file.decode(reading);
    StoredPicture picture = decodedPicture(path, std::move(whole.image), std::move(whole.error),
                                           std::move(whole.animation));
    picture.note = whole.note();
    promise.addResult(std::move(picture));
}

// Runs on a worker, as decodeFile does.
StoredPicture decodePasted(const QString &type, const QByteArray &bytes)
{
    DecodedPicture decoded = decodeClipboardData(type, bytes);
    StoredPicture picture = decodedPicture({}, std::move(decoded.image), std::move(decoded.error),
                                           std::move(decoded.animation));
    picture.note = decoded.note();
    return picture;
}

} // namespace

PictureStore::PictureStore(QObject *parent)
    : QObject(parent), m_threads(QThread::idealThreadCount())
{
}

PictureStore::~PictureStore()
{
    // The worker ends on its own (DecodeThreads); cancelling spares it the whole decode nobody
    // will see.
    if (m_watcher) {
        m_watcher->cancel();
        emit busyChanged(false);
    }
}

void PictureStore::request(const QString &path, Show show)
{
    const bool wasBusy = isBusy();
    dropWatcher();
    m_requested = FileIdentity::of(path);
    const auto held = std::find_if(m_kept.begin(), m_kept.end(), [this](const Kept &kept) {
        return kept.file == m_requested && !kept.picture.image.isNull() &&
               kept.reading == m_reading;
    });
    if (held != m_kept.end()) {
        m_show = {};
        // Copies: keeping it again moves the entries they come from.
        const FileIdentity file = held->file;
        const StoredPicture picture = held->picture;
        keep(file, picture); // now the most recent
        if (wasBusy)
            emit busyChanged(false);
        show(picture);
        return;
    }
    m_show = std::move(show);
    // The memory budget is taken as the decode starts.
    DecodeOptions reading;
    reading.useColorProfiles = m_reading.useColorProfiles;
    reading.applyOrientation = m_reading.applyOrientation;
    startDecode(QtConcurrent::run(&m_threads.pool(), decodeFile, path, reading), wasBusy);
}

void PictureStore::requestPasted(const QString &type, const QByteArray &bytes, Show show)
{
    const bool wasBusy = isBusy();
    dropWatcher();
    m_requested = {};
    m_show = std::move(show);
    startDecode(QtConcurrent::run(&m_threads.pool(), decodePasted, type, bytes), wasBusy);
}

void PictureStore::startDecode(const QFuture<StoredPicture> &decode, bool wasBusy)
{
    m_watcher = new QFutureWatcher<StoredPicture>(this);
    connect(m_watcher, &QFutureWatcherBase::resultReadyAt, this, &PictureStore::deliver);
    m_watcher->setFuture(decode);
    ++m_decodesStarted;
    if (!wasBusy)
        emit busyChanged(true);
}

void PictureStore::deliver(int resultIndex)
{
    const StoredPicture picture = m_watcher->resultAt(resultIndex);
    // `show` may ask for another picture, which replaces m_show: it is called last, from a copy
    // of its own (the only one once the picture is complete, so that what it holds goes then).
    Show show = m_show;
    if (picture.complete) {
        m_show = {};
        dropWatcher();
        emit busyChanged(false);
        if (!picture.path.isEmpty()) { // a file's, not a pasted one
            keep(m_requested, picture);
            emit pictureDecoded(picture.path, picture.image);
        }
    }
    if (show)
        show(picture);
}

void PictureStore::dropWatcher()
{
    if (!m_watcher)
        return;
    m_watcher->disconnect(this);
    m_watcher->cancel();
    m_watcher->deleteLater();
    m_watcher = nullptr;
}

void PictureStore::remember(const QString &path, const QImage &image)
{
    StoredPicture picture;
    picture.path = path;
    picture.image = image;
    keep(FileIdentity::of(path), picture);
}

void PictureStore::keep(const FileIdentity &file, const StoredPicture &picture)
{
    m_kept.erase(std::remove_if(m_kept.begin(), m_kept.end(),
                                [&file](const Kept &kept) { return kept.file.path == file.path; }),
                 m_kept.end());
    m_kept.prepend({file, picture, m_reading});
    m_kept[0].picture.waitedFor = false; // given again, it is held
    while (m_kept.size() > kKept)
        m_kept.removeLast();
}

const PictureStore::Kept *PictureStore::keptFor(const QString &path) const
{
    for (const Kept &kept : m_kept) {
        if (kept.file.path == path)
            return &kept;
    }
    return nullptr;
}

QString PictureStore::problemOf(const QString &path) const
{
    const Kept *kept = keptFor(path);
    return kept ? kept->picture.problem : QString();
}

QString PictureStore::noteOf(const QString &path) const
{
    const Kept *kept = keptFor(path);
    return kept ? kept->picture.note : QString();
}

bool PictureStore::setReading(bool useColorProfiles, bool applyOrientation)
{
    const Reading reading{useColorProfiles, applyOrientation};
    if (reading == m_reading)
        return false;
    m_reading = reading;
    return true;
}

} // namespace lupora
