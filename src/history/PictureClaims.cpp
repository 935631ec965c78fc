// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/PictureClaims.h"

#include "files/WholeFile.h"
#include "history/PrivateFolder.h"
#include "history/ProcessLock.h"
#include "history/TempFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace lupora {
namespace {

constexpr char kListPrefix[] = "instance-";
// The length of the identifier: 128 random bits in hexadecimal.
constexpr qsizetype kIdLength = 32;

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

PictureClaims::PictureClaims(QString folder)
    : m_folder(folder.isEmpty() ? TempFolder() : std::move(folder))
{
}

PictureClaims::~PictureClaims()
{
    if (!m_listPath.isEmpty())
        PrivateFolder(m_folder).removeOwnFile(QFile::encodeName(QFileInfo(m_listPath).fileName()));
    m_lock.reset(); // last, so that no other instance takes the list for an ended one's first
}

bool PictureClaims::publish(const QStringList &pictures)
{
    if (m_listPath.isEmpty()) {
        if (!EnsurePrivateFolder(m_folder))
            return false;
        // The lock comes first: a list whose lock is not held yet would count as an ended
        // instance's and be deleted by another one's look.
        const QString path = QDir(m_folder).filePath(QLatin1StringView(kListPrefix) +
                                                     QUuid::createUuid().toString(QUuid::Id128));
        std::unique_ptr<QLockFile> lock = processLockFor(path);
        if (!lock->tryLock(0))
            return false;
        m_lock = std::move(lock);
        m_listPath = path;
    }
    QByteArray text;
    for (const QString &picture : pictures)
        text += picture.toUtf8() + '\n';
    return !writeWholeFile(m_listPath, text).has_value();
}

QSet<QString> PictureClaims::claimedByOthers() const
{
    QSet<QString> claimed;
    // A folder that is not private holds no lists of ours, and nothing in it is deleted.
    const PrivateFolder folder(m_folder);
    const QByteArray ownName = QFile::encodeName(QFileInfo(m_listPath).fileName());
    for (const QByteArray &name : folder.names()) {
        // Locks, and the unfinished copies a list is written through, are no lists.
        if (!name.startsWith(kListPrefix) ||
            name.size() != qsizetype(sizeof kListPrefix) - 1 + kIdLength)
            continue;
        if (!m_listPath.isEmpty() && name == ownName)
            continue;
        const QString path = folder.pathOf(name);
        std::unique_ptr<QLockFile> lock = processLockFor(path);
        if (lock->tryLock(0)) {
            // Its instance has ended: the list goes, then the lock with the unlock.
            folder.removeOwnFile(name);
            continue;
        }
        const QStringList pictures = readLines(path);
        claimed.unite(QSet<QString>(pictures.begin(), pictures.end()));
    }
    return claimed;
}

} // namespace lupora
