// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

namespace lupora {

// One reading of the screen for a command (a pasted desktop or window, a colour grab), which
// answers later: a desktop that must first ask the user or another process answers when it
// hears back; one that reads at once answers from the event loop. Exactly one of finished() and
// failed() is emitted, never before the caller has the object to connect to, and the object
// deletes itself afterwards.
class OneShotGrab : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A grab whose answer is known already; it is given from the event loop.
    static OneShotGrab *answered(const QImage &picture, QObject *parent);
    static OneShotGrab *refused(const QString &problem, QObject *parent);

    // Calls `done` with the picture and an empty problem, or with a null picture and the
    // problem, in `context`'s thread and only while `context` exists.
    void
    whenAnswered(QObject *context,
                 const std::function<void(const QImage &picture, const QString &problem)> &done);

signals:
    // An opaque Format_RGB32 picture of the area asked for.
    void finished(const QImage &picture);
    // Why there is no picture, in words for the user.
    void failed(const QString &problem);

protected:
    // For desktops that answer later: emit the answer once, then let the object go.
    void finish(const QImage &picture);
    void fail(const QString &problem);

private:
    bool m_answered = false;
};

} // namespace lupora
