// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ThumbnailBuilder.h"

#include "history/ThumbnailFiles.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <chrono>

namespace lupora {
namespace {

// How long cancelling waits for a thumbnail being written.
constexpr std::chrono::milliseconds kWriteWait{1000};

// A fresh thumbnail of `picture` in the shared cache: the large one, or else a normal one that
// another program made.
std::optional<ThumbnailOutcome> freshThumbnail(const QString &picture,
                                               const SharedThumbnails &shared)
{
    for (const ThumbnailFlavour flavour : {ThumbnailFlavour::Large, ThumbnailFlavour::Normal}) {
        QImage image = shared.readFresh(picture, flavour);
        if (!image.isNull())
            return ThumbnailOutcome{shared.pathOf(picture, flavour), std::move(image), {}};
    }
    return std::nullopt;
}

} // namespace

ThumbnailBuilder::ThumbnailBuilder(SharedThumbnails shared, QObject *parent)
    // Decoding is the slow part of a cold history: every core takes a picture.
    : QObject(parent), m_shared(std::move(shared)), m_threads(QThread::idealThreadCount()),
      m_batch(std::make_shared<Batch>()), m_decoded(std::make_shared<std::atomic<int>>(0))
{
}

ThumbnailBuilder::~ThumbnailBuilder()
{
    // The jobs hold nothing of the builder but their batch: a worker stuck in a read may
    // outlive it (DecodeThreads).
    cancel();
}

// Runs `job` (giving an optional outcome) on a worker and delivers its outcome on the builder's
// thread, unless the builder is gone or cancelled by then. The job is handed `write`, which
// writes the thumbnails of the picture from its decoded picture unless the batch is cancelled,
// under the batch's lock, which the outcome is reported under too (see cancel()).
template<typename Job> void ThumbnailBuilder::run(const QString &picture, Job job)
{
    const std::shared_ptr<Batch> batch = m_batch;
    m_threads.pool().start([this, picture, batch, shared = m_shared, job = std::move(job)] {
        if (batch->cancelled)
            return;
        std::unique_lock<std::timed_mutex> writing(batch->writing, std::defer_lock);
        const auto write = [&](const QImage &decoded, QSize pictureSize) {
            writing.lock();
            if (batch->cancelled) // the picture may be gone already
                return std::optional<ThumbnailOutcome>();
            return std::optional<ThumbnailOutcome>(
                WriteThumbnailFile(decoded, pictureSize, picture, shared));
        };
        std::optional<ThumbnailOutcome> outcome = job(write);
        if (!outcome)
            return;
        if (!writing.owns_lock())
            writing.lock();
        if (batch->cancelled)
            return;
        // Through the application object, which outlives any builder: the builder itself may be
        // gone by the time this runs, which the flag tells on the main thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, picture, batch, outcome = std::move(*outcome)] {
                if (!batch->cancelled)
                    emit made(picture, outcome.thumbnailPath, outcome.image);
            },
            Qt::QueuedConnection);
    });
}

void ThumbnailBuilder::start(const QStringList &pictures)
{
    for (const QString &picture : pictures) {
        run(picture, [picture, shared = m_shared, decoded = m_decoded](const auto &write) {
            if (std::optional<ThumbnailOutcome> fresh = freshThumbnail(picture, shared))
                return fresh;
            ++*decoded;
            // Read as other programs show it, whatever the view does: the thumbnail is theirs
            // too.
            const ThumbnailSource source = LoadImageForThumbnail(picture);
            // A picture that could not get a thumbnail is drawn from its own file.
            return write(source.image, source.pictureSize);
        });
    }
}

void ThumbnailBuilder::setReading(bool useColorProfiles, bool applyOrientation)
{
    m_viewReadsAsTheDesktop = useColorProfiles && applyOrientation;
}

void ThumbnailBuilder::lookUp(const QString &picture)
{
    run(picture,
        [picture, shared = m_shared](const auto &) { return freshThumbnail(picture, shared); });
}

void ThumbnailBuilder::startFromPicture(const QString &picture, const QImage &decoded)
{
    if (!m_viewReadsAsTheDesktop) {
        lookUp(picture);
        return;
    }
    run(picture, [decoded](const auto &write) { return write(decoded, QSize()); });
}

void ThumbnailBuilder::cancel()
{
    m_batch->cancelled = true;
    m_threads.pool().clear();
    // Taken, no job of the batch writes or reports any more: one that held it has finished its
    // thumbnail, and the others see the flag first. A write that takes longer than the wait
    // (a stalled disk) is let go: it may leave a thumbnail, a cache entry that is merely stale.
    if (m_batch->writing.try_lock_for(kWriteWait))
        m_batch->writing.unlock();
    m_batch = std::make_shared<Batch>();
}

void ThumbnailBuilder::waitForDone()
{
    m_threads.pool().waitForDone();
}

} // namespace lupora
