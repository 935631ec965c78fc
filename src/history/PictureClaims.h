// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace lupora {

// Tells other running instances which temporary pictures this one's history lists, so that none
// deletes a picture another still shows. Each instance keeps, in the temporary folder, a file
// "instance-ID" with one path a line, beside a lock file "instance-ID.lock" that it holds as long
// as it runs: a list whose lock is free belongs to an instance that has ended (or died) and
// counts for nothing. Not thread-safe.
class PictureClaims
{
public:
    // `folder` empty means TempFolder(). Nothing is made on disk before the first publish().
    explicit PictureClaims(QString folder = {});
    // Deletes this instance's list and lets its lock go.
    ~PictureClaims();
    PictureClaims(const PictureClaims &) = delete;
    PictureClaims &operator=(const PictureClaims &) = delete;

    // Replaces this instance's list with `pictures`. False when it cannot be written.
    bool publish(const QStringList &pictures);

    // Every picture the other running instances list. The lists of ended instances are deleted
    // on the way.
    QSet<QString> claimedByOthers() const;

private:
    QString m_folder;
    QString m_listPath; // empty until the first publish()
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace lupora
