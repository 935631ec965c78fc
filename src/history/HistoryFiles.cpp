// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryFiles.h"

#include "codecs/BmpWriter.h"
#include "files/WholeFile.h"
#include "history/TempFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace lupora {

QString HistoryFiles::tempFolder() const
{
    // Cleaned so that it can be compared as text with other cleaned paths: a trailing slash would
    // otherwise make the same folder look different.
    return QDir::cleanPath(m_tempFolder.isEmpty() ? TempFolder() : m_tempFolder);
}

bool HistoryFiles::isOwnTemporaryPicture(const QString &path) const
{
    // The folders are compared as text, without resolving symbolic links, so a path that reaches
    // the temporary folder through a link does not count as its own.
    return isTemporaryPicture(path) &&
           QDir::cleanPath(QFileInfo(path).absolutePath()) == tempFolder();
}

HistoryFiles::KeptPicture HistoryFiles::keepPicture(const QImage &bitmap)
{
    const QString path = MakeTempFileNameIn(tempFolder(), QLatin1String(kTempPictureEnding));
    if (path.isEmpty())
        return {{}, QStringLiteral("Cannot make a file for the picture in %1.").arg(tempFolder())};
    if (std::optional<QString> error =
            writeWholeFile(path, [&bitmap](QIODevice &file, QString *reason) {
                return WriteBmp24(file, bitmap, reason);
            })) {
        QFile::remove(path); // the empty file its name was reserved with
        return {{}, *error};
    }
    // Listed only once wholly written, which makes removeAtShutDown() responsible for it.
    TempFiles << path;
    return {path, {}};
}

bool HistoryFiles::publishPictures()
{
    QStringList pictures;
    for (const TLBRecord &record : Entries) {
        if (isOwnTemporaryPicture(record.FileName))
            pictures << record.FileName;
    }
    pictures.removeDuplicates();
    return m_claims.publish(pictures);
}

// The entries must already be gone from Entries, or their pictures still count as listed and stay
// on disk.
void HistoryFiles::releasePictures(const QStringList &removed)
{
    // Published before the others' claims are read: if two instances drop the same picture at
    // once, the later reader no longer sees the other's claim, so the picture isn't left behind by
    // both.
    publishPictures();
    QSet<QString> listed = m_claims.claimedByOthers();
    for (const TLBRecord &record : Entries)
        listed.insert(record.FileName);
    for (const QString &path : removed) {
        if (!isOwnTemporaryPicture(path) || listed.contains(path))
            continue;
        QFile::remove(path);
        TempFiles.removeAll(path);
    }
}

int HistoryFiles::removeOrphanedPictures(const QStringList &stored, const QDateTime &now)
{
    QSet<QString> listed = m_claims.claimedByOthers();
    for (const QString &path : stored)
        listed.insert(QDir::cleanPath(path));
    for (const TLBRecord &record : Entries)
        listed.insert(QDir::cleanPath(record.FileName));
    const QDir folder(tempFolder());
    // With `now` at noon on Tuesday this is noon on Monday; a picture written exactly then is
    // still kept, as only strictly older ones go.
    const QDateTime oldest = now.addSecs(-kOrphanAgeSeconds);
    int removed = 0;
    const QFileInfoList pictures =
        folder.entryInfoList({QLatin1Char('*') + QLatin1StringView(kTempPictureEnding)},
                             QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo &picture : pictures) {
        if (listed.contains(QDir::cleanPath(picture.absoluteFilePath())) ||
            picture.lastModified() >= oldest)
            continue;
        // A file that could not be deleted isn't counted.
        if (QFile::remove(picture.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

void HistoryFiles::removeAtShutDown(bool keepPictures)
{
    for (const QString &path : std::as_const(TempFiles)) {
        if (!keepPictures && QFile::exists(path))
            QFile::remove(path);
    }
    // Forgotten even when the pictures are kept, so a second call cannot delete them; the
    // thumbnails go either way.
    TempFiles.clear();
    Thumbnails.removeAll();
}

} // namespace lupora
