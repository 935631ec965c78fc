// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/ThumbnailFiles.h"

#include <QObject>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace lupora {

// Makes the thumbnail files of a rebuilt history on a worker thread, so that the window shows at
// once while large pictures are decoded. Each result arrives on the owner's thread through
// `made`, in the order of the pictures. Destroying the builder cancels what has not started and
// waits for the picture in progress.
class ThumbnailBuilder : public QObject
{
    Q_OBJECT

public:
    explicit ThumbnailBuilder(QObject *parent = nullptr);
    ~ThumbnailBuilder() override;

    // Starts making the thumbnails of `pictures` in `folder` (ThumbnailFiles::folder()).
    void start(const QStringList &pictures, const QString &folder);
    // Drops the pictures not yet begun and waits for the one in progress.
    void cancel();
    // Waits until every picture is done (tests and shut-down).
    void waitForDone();

signals:
    void made(const QString &picture, const QString &thumbnail);

private:
    QThreadPool m_pool;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
};

} // namespace lupora
