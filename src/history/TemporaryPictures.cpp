// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/TemporaryPictures.h"

#include "codecs/BmpWriter.h"
#include "files/WholeFile.h"
#include "history/TempFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace lupora {

// Makes the files of pasted and captured pictures and decides when they go. keep() writes a file
// and records its path in m_madeThisRun; publish() passes the listed paths that are ours to
// m_claims. release() and removeOrphaned() spare what the history lists or other instances claim,
// while removeMadeThisRun() asks neither. These three delete through removePicture(), which takes
// the shared thumbnails along.
TemporaryPictures::TemporaryPictures(const QString &folder, SharedThumbnails thumbnails)
    : m_folder(folder), m_claims(folder), m_thumbnails(std::move(thumbnails))
{
}

bool TemporaryPictures::removePicture(const QString &path) const
{
    // The thumbnails go whether or not the file can be deleted; the result speaks for the picture
    // file alone.
    m_thumbnails.remove(path);
    return QFile::remove(path);
}

QString TemporaryPictures::folder() const
{
    // Cleaned because isOwn() compares folders as text: "/a/b/../c" and "/a/c" must come out
    // equal.
    return QDir::cleanPath(m_folder.isEmpty() ? TempFolder() : m_folder);
}

bool TemporaryPictures::isOwn(const QString &path) const
{
    return isTemporaryPicture(path) && QDir::cleanPath(QFileInfo(path).absolutePath()) == folder();
}

TemporaryPictures::Kept TemporaryPictures::keep(const QImage &bitmap)
{
    const QString path = MakeTempFileNameIn(folder(), QLatin1String(kTempPictureEnding));
    if (path.isEmpty())
        return {{}, QStringLiteral("Cannot make a file for the picture in %1.").arg(folder())};
    if (std::optional<QString> error =
            writeWholeFile(path, [&bitmap](QIODevice &file, QString *reason) {
                return WriteBmp24(file, bitmap, reason);
            })) {
        QFile::remove(path); // the empty file its name was reserved with
        return {{}, *error};
    }
    m_madeThisRun << path;
    return {path, {}};
}

bool TemporaryPictures::publish(const QStringList &listed)
{
    QStringList pictures;
    for (const QString &path : listed) {
        if (isOwn(path))
            pictures << path;
    }
    pictures.removeDuplicates();
    return m_claims.publish(pictures);
}

void TemporaryPictures::release(const QStringList &removed, const QStringList &listed)
{
    // Runs even when `removed` is empty, so the claims follow the list on every call.
    publish(listed);
    QSet<QString> kept = m_claims.claimedByOthers();
    for (const QString &path : listed)
        kept.insert(path);
    for (const QString &path : removed) {
        // A listed picture may be a user's own file; its entry can go, but the file is never
        // deleted here.
        if (!isOwn(path) || kept.contains(path))
            continue;
        removePicture(path);
        m_madeThisRun.removeAll(path);
    }
}

void TemporaryPictures::removeMadeThisRun()
{
    for (const QString &path : std::as_const(m_madeThisRun)) {
        if (QFile::exists(path))
            removePicture(path);
    }
    m_madeThisRun.clear();
}

int TemporaryPictures::removeOrphaned(const QStringList &listed, const QDateTime &now)
{
    QSet<QString> kept = m_claims.claimedByOthers();
    for (const QString &path : listed)
        kept.insert(QDir::cleanPath(path));
    const QDir pictures(folder());
    // With `now` at noon on the 10th this is noon on the 9th; a picture last written exactly then
    // still stays, one a second older goes.
    const QDateTime oldest = now.addSecs(-kOrphanAgeSeconds);
    int removed = 0;
    const QFileInfoList found =
        pictures.entryInfoList({QLatin1Char('*') + QLatin1StringView(kTempPictureEnding)},
                               QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo &picture : found) {
        if (kept.contains(QDir::cleanPath(picture.absoluteFilePath())) ||
            picture.lastModified() >= oldest)
            continue;
        // Files that could not be deleted are not counted.
        if (removePicture(picture.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

void TemporaryPictures::removeAtShutDown(bool keepPictures)
{
    if (!keepPictures)
        removeMadeThisRun();
    // When the pictures are kept, forgetting them here stops a later removeMadeThisRun() from
    // deleting files the saved history needs.
    m_madeThisRun.clear();
}

} // namespace lupora
