// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OneShotGrab.h"

#include <utility>

namespace lupora {

// Delivers a single answer: answered() and refused() post finish() or fail() to the event loop,
// which leaves the caller time to connect through whenAnswered(). Both endings share m_answered,
// so the first one emits and later ones do nothing.
OneShotGrab *OneShotGrab::answered(const QImage &picture, QObject *parent)
{
    auto *grab = new OneShotGrab(parent);
    // The grab is also the context of the queued call, so if its parent deletes it first, the call
    // is dropped with it.
    QMetaObject::invokeMethod(
        grab, [grab, picture] { grab->finish(picture); }, Qt::QueuedConnection);
    return grab;
}

OneShotGrab *OneShotGrab::refused(const QString &problem, QObject *parent)
{
    auto *grab = new OneShotGrab(parent);
    QMetaObject::invokeMethod(
        grab, [grab, problem] { grab->fail(problem); }, Qt::QueuedConnection);
    return grab;
}

void OneShotGrab::whenAnswered(QObject *context,
                               const std::function<void(const QImage &, const QString &)> &done)
{
    connect(this, &OneShotGrab::finished, context,
            [done](const QImage &picture) { done(picture, QString()); });
    connect(this, &OneShotGrab::failed, context,
            [done](const QString &problem) { done(QImage(), problem); });
}

void OneShotGrab::finish(const QImage &picture)
{
    // The flag is set before the signal goes out, so a slot that leads back here cannot cause a
    // second answer.
    if (std::exchange(m_answered, true))
        return;
    emit finished(picture);
    deleteLater();
}

void OneShotGrab::fail(const QString &problem)
{
    if (std::exchange(m_answered, true))
        return;
    emit failed(problem);
    deleteLater();
}

} // namespace lupora
