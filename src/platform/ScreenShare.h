// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace lupora {

// A desktop whose screen a program may read only once the user shares it (a Wayland session's
// portal): the live view starts the share, the user grants it in the desktop's own dialog, and
// a token kept between runs lets the next start skip that dialog. Every way a share can go wrong
// (the dialog cancelled, the desktop refusing, the share ended by the user or by a monitor going
// away) gives one problem(); until the next started() the screen reads as nothing.
class ScreenShare : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks for the share; the desktop's dialog shows unless the restore token is accepted.
    virtual void start() = 0;
    // Ends the share; no problem() follows.
    virtual void stop() = 0;
    // Whether the share gives pictures now.
    virtual bool isRunning() const = 0;

    // The token that lets the next start skip the dialog; empty when there is none.
    virtual QString restoreToken() const = 0;
    virtual void setRestoreToken(const QString &token) = 0;

signals:
    // The first picture of a share came; from now on the screen reads what is shared.
    void started();
    // The share could not start, or it ended; the words are for the person at the screen.
    void problem(const QString &text);
    // The desktop gave a new token (empty: it gave none, and the old one is spent).
    void restoreTokenChanged(const QString &token);
};

} // namespace lupora
