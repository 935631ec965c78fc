// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodeThreads.h"
#include "history/SharedThumbnails.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>

namespace lupora {

// Finds or makes the thumbnails of a rebuilt history on worker threads, one per core, so that
// the window shows at once while large pictures are decoded. A fresh thumbnail in the shared
// cache is read, never the picture. Each result arrives on the owner's thread through `made`:
// the thumbnail file (empty when the picture needs none or has none) and the picture to draw
// the entry with (null when there is none). Destroying the builder cancels what has not started;
// a picture in progress finishes on its own, writing nothing (see cancel()). The builder lives
// on the application's main thread.
class ThumbnailBuilder : public QObject
{
    Q_OBJECT

public:
    explicit ThumbnailBuilder(SharedThumbnails shared = SharedThumbnails(),
                              QObject *parent = nullptr);
    ~ThumbnailBuilder() override;

    // Starts on `pictures`, the first first: decodes each picture whose thumbnail is missing or
    // stale and writes its thumbnails.
    void start(const QStringList &pictures);
    // Looks for a fresh thumbnail of `picture` and reports it when there is one; decodes
    // nothing (the picture is being decoded elsewhere, see startFromPicture).
    void lookUp(const QString &picture);
    // Writes the thumbnails of `picture` from `decoded`, its picture decoded for the view; only
    // looks one up where the view reads pictures other than the desktop's way.
    void startFromPicture(const QString &picture, const QImage &decoded);

    // How the view reads pictures from then on: with their colour profile and orientation
    // applied (the desktop's way) or left as stored. Thumbnails are shared with other programs,
    // which take them for the pictures as they show them: they are always made the desktop's
    // way, and never from a decode of the view's read otherwise.
    void setReading(bool useColorProfiles, bool applyOrientation);

    // Drops the pictures not yet begun; those in progress go on decoding but write no thumbnail
    // and report nothing once this returns. Waits only for a thumbnail being written (a small
    // file), and that for at most a second: a decode that never ends (a file on a stalled
    // network mount) never holds up the window closing or the history being cleared.
    void cancel();
    // Waits until every picture is done (tests and shut-down).
    void waitForDone();

    // How many picture files were decoded so far (tests, benchmarks).
    int picturesDecoded() const { return *m_decoded; }

signals:
    void made(const QString &picture, const QString &thumbnail, const QImage &image);

private:
    // What the jobs started since the last cancel() share with the builder: whether they are
    // cancelled, and the lock a job holds from the check of that through its writing and
    // reporting, so that cancel() knows none writes once it has taken it.
    struct Batch
    {
        std::atomic<bool> cancelled = false;
        std::timed_mutex writing;
    };

    template<typename Job> void run(const QString &picture, Job job);

    SharedThumbnails m_shared;
    bool m_viewReadsAsTheDesktop = true;
    DecodeThreads m_threads;
    std::shared_ptr<Batch> m_batch;
    std::shared_ptr<std::atomic<int>> m_decoded;
};

} // namespace lupora
