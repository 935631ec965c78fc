// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"
#include "history/SharedThumbnails.h"

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace lupora {

// Finds or makes the thumbnails of a rebuilt history on worker threads, one per core, so that
// the window shows at once while large pictures are decoded. A fresh thumbnail in the shared
// cache is read, never the picture. Each result arrives on the owner's thread through `made`:
// the thumbnail file (empty when the picture needs none or has none) and the picture to draw
// the entry with (null when there is none). Destroying the builder cancels what has not started
// and waits for the pictures in progress.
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
    // Writes the thumbnails of `picture` from `decoded`, its picture decoded for another use.
    void startFromPicture(const QString &picture, const QImage &decoded);

    // Decodes the pictures it starts from then on with their colour profile and orientation
    // applied or left as stored, as the view does.
    void setReading(bool useColorProfiles, bool applyOrientation);

    // Drops the pictures not yet begun and waits for the ones in progress.
    void cancel();
    // Waits until every picture is done (tests and shut-down).
    void waitForDone();

    // How many picture files were decoded so far (tests, benchmarks).
    int picturesDecoded() const { return *m_decoded; }

signals:
    void made(const QString &picture, const QString &thumbnail, const QImage &image);

private:
    template<typename Job> void run(const QString &picture, Job job);

    SharedThumbnails m_shared;
    DecodeOptions m_reading;
    QThreadPool m_pool;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    std::shared_ptr<std::atomic<int>> m_decoded;
};

} // namespace lupora
