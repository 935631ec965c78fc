// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ThumbnailBuilder.h"

#include "history/ThumbnailFiles.h"

#include <QMetaObject>
#include <QThread>

namespace lupora {
namespace {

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
    : QObject(parent), m_shared(std::move(shared)),
      m_cancelled(std::make_shared<std::atomic<bool>>(false)),
      m_decoded(std::make_shared<std::atomic<int>>(0))
{
    // Decoding is the slow part of a cold history: every core takes a picture.
    m_pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

ThumbnailBuilder::~ThumbnailBuilder()
{
    cancel();
}

// Runs `job` (giving an optional outcome) on a worker and delivers its outcome on the builder's
// thread, unless the builder is gone or cancelled by then.
template<typename Job> void ThumbnailBuilder::run(const QString &picture, Job job)
{
    const std::shared_ptr<std::atomic<bool>> cancelled = m_cancelled;
    m_pool.start([this, picture, cancelled, job = std::move(job)] {
        if (*cancelled)
            return;
        std::optional<ThumbnailOutcome> outcome = job();
        if (!outcome)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, picture, cancelled, outcome = std::move(*outcome)] {
                if (!*cancelled)
                    emit made(picture, outcome.thumbnailPath, outcome.image);
            },
            Qt::QueuedConnection);
    });
}

void ThumbnailBuilder::start(const QStringList &pictures)
{
    for (const QString &picture : pictures) {
        run(picture, [picture, shared = m_shared, decoded = m_decoded] {
            if (std::optional<ThumbnailOutcome> fresh = freshThumbnail(picture, shared))
                return fresh;
            ++*decoded;
            // Read as other programs show it, whatever the view does: the thumbnail is theirs
            // too.
            const ThumbnailSource source = LoadImageForThumbnail(picture);
            // A picture that could not get a thumbnail is drawn from its own file.
            return std::optional<ThumbnailOutcome>(
                WriteThumbnailFile(source.image, source.pictureSize, picture, shared));
        });
    }
}

void ThumbnailBuilder::setReading(bool useColorProfiles, bool applyOrientation)
{
    m_viewReadsAsTheDesktop = useColorProfiles && applyOrientation;
}

void ThumbnailBuilder::lookUp(const QString &picture)
{
    run(picture, [picture, shared = m_shared] { return freshThumbnail(picture, shared); });
}

void ThumbnailBuilder::startFromPicture(const QString &picture, const QImage &decoded)
{
    if (!m_viewReadsAsTheDesktop) {
        lookUp(picture);
        return;
    }
    run(picture, [picture, decoded, shared = m_shared] {
        return std::optional<ThumbnailOutcome>(WriteThumbnailFile(decoded, {}, picture, shared));
    });
}

void ThumbnailBuilder::cancel()
{
    *m_cancelled = true;
    m_pool.clear();
    m_pool.waitForDone();
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
}

void ThumbnailBuilder::waitForDone()
{
    m_pool.waitForDone();
}

} // namespace lupora
