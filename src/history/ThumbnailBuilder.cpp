// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ThumbnailBuilder.h"

#include <QMetaObject>

namespace lupora {

ThumbnailBuilder::ThumbnailBuilder(QObject *parent)
    : QObject(parent), m_cancelled(std::make_shared<std::atomic<bool>>(false))
{
    // One worker: on a machine of two cores the other stays free for the window.
    m_pool.setMaxThreadCount(1);
}

ThumbnailBuilder::~ThumbnailBuilder()
{
    cancel();
}

void ThumbnailBuilder::start(const QStringList &pictures, const QString &folder)
{
    const std::shared_ptr<std::atomic<bool>> cancelled = m_cancelled;
    for (const QString &picture : pictures) {
        m_pool.start([this, picture, folder, cancelled] {
            if (*cancelled)
                return;
            const ThumbnailOutcome outcome = WriteThumbnailFileFor(picture, folder);
            // Delivered on the builder's thread; dropped if the builder is gone or cancelled by
            // then. A picture that could not get a thumbnail is drawn from its own file.
            QMetaObject::invokeMethod(
                this,
                [this, picture, cancelled, thumbnail = outcome.thumbnailPath] {
                    if (!*cancelled)
                        emit made(picture, thumbnail);
                },
                Qt::QueuedConnection);
        });
    }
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
