// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ThumbnailFiles.h"

#include "codecs/PictureDecoder.h"
#include "history/ProcessLock.h"
#include "history/TempFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace lupora {
namespace {

// Earlier versions kept each run's thumbnail files in a folder of its own, "thumbnails-XXXXXX",
// beside a lock file of the same name plus ".lock" that the run held while it lived.
constexpr char kRunFolderPrefix[] = "thumbnails-";

QString baseOrDefault(const QString &baseFolder)
{
    return baseFolder.isEmpty() ? TempFolder() : baseFolder;
}

// Deletes the files directly inside `folder` (links themselves, never what they point at), then
// the folder.
bool removeRunFolder(const QString &folder)
{
    QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        QFile::remove(dir.filePath(name));
    return QDir().rmdir(folder);
}

} // namespace

bool NeedsThumbnail(QSize pictureSize)
{
    return pictureSize.height() > kThumbnailMinPictureHeight ||
           pictureSize.width() > kThumbnailMinPictureWidth;
}

ThumbnailSource LoadImageForThumbnail(const QString &path, DecodeOptions reading)
{
    // Enough rows for a large thumbnail of any shape.
    reading.minHeight = thumbnailSide(ThumbnailFlavour::Large);
    DecodedPicture decoded = decodePictureFile(path, reading);
    if (decoded.image.isNull())
        return {};
    // A damaged file keeps the part that could be read, as the view shows it.
    const QSize pictureSize = decoded.fileSize.isEmpty() ? decoded.image.size() : decoded.fileSize;
    return {std::move(decoded.image), pictureSize};
}

ThumbnailOutcome WriteThumbnailFile(const QImage &bitmap, QSize pictureSize,
                                    const QString &picturePath, const SharedThumbnails &shared)
{
    if (pictureSize.isEmpty())
        pictureSize = bitmap.size();
    if (bitmap.isNull())
        return {};
    if (!NeedsThumbnail(pictureSize))
        return {{}, bitmap, std::nullopt};
    SharedThumbnails::Written written = shared.write(picturePath, bitmap, pictureSize);
    if (written.error)
        return {{}, std::move(written.large), std::move(written.error)};
    return {shared.pathOf(picturePath, ThumbnailFlavour::Large), std::move(written.large),
            std::nullopt};
}

ThumbnailFiles::ThumbnailFiles(SharedThumbnails shared) : m_shared(std::move(shared)) {}

ThumbnailOutcome ThumbnailFiles::MakeThumbnail(const QImage &bitmap, const QString &path,
                                               QSize pictureSize)
{
    ThumbnailOutcome outcome = WriteThumbnailFile(bitmap, pictureSize, path, m_shared);
    if (!outcome.thumbnailPath.isEmpty())
        add(path, outcome.thumbnailPath);
    return outcome;
}

void ThumbnailFiles::add(const QString &picture, const QString &thumbnail)
{
    m_pending.remove(picture);
    if (!thumbnail.isEmpty())
        m_lines.push_back({picture, thumbnail});
}

void ThumbnailFiles::markPending(const QString &picture)
{
    m_pending.insert(picture);
}

QString ThumbnailFiles::ThumbnailFileFor(const QString &path) const
{
    const auto exact = std::find_if(m_lines.begin(), m_lines.end(), [&](const ThumbnailLine &line) {
        return line.picture == path;
    });
    if (exact != m_lines.end())
        return exact->thumbnail;
    const auto anyCase =
        std::find_if(m_lines.begin(), m_lines.end(), [&](const ThumbnailLine &line) {
            return line.picture.compare(path, Qt::CaseInsensitive) == 0;
        });
    return anyCase != m_lines.end() ? anyCase->thumbnail : path;
}

void ThumbnailFiles::RemoveThumbnail(const QString &path)
{
    m_pending.remove(path);
    const auto found = std::find_if(m_lines.begin(), m_lines.end(), [&](const ThumbnailLine &line) {
        return line.picture == path;
    });
    if (found != m_lines.end())
        m_lines.erase(found);
}

void ThumbnailFiles::removeAll()
{
    m_lines.clear();
    m_pending.clear();
}

QStringList ThumbnailFiles::text() const
{
    QStringList result;
    result.reserve(qsizetype(m_lines.size()));
    for (const ThumbnailLine &line : m_lines)
        result << line.picture + QLatin1Char('=') + line.thumbnail;
    return result;
}

int RemoveLeftoverThumbnails(const QString &baseFolder)
{
    const QDir base(baseOrDefault(baseFolder));
    if (!base.exists())
        return 0;
    const QString pattern = QLatin1StringView(kRunFolderPrefix) + QLatin1Char('*');
    int removed = 0;
    const QStringList folders =
        base.entryList({pattern}, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString &name : folders) {
        const QString folder = base.filePath(name);
        std::unique_ptr<QLockFile> lock = processLockFor(folder);
        // Taken only when no process of ours holds it: the run that made it has ended.
        if (!lock->tryLock(0))
            continue;
        if (removeRunFolder(folder))
            ++removed;
    }
    // Lock files whose folder is already gone, left by a run that died during its own clean-up.
    const QStringList locks = base.entryList({pattern + QLatin1StringView(kProcessLockEnding)},
                                             QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QString &name : locks) {
        const QString folder =
            base.filePath(name.chopped(qsizetype(sizeof kProcessLockEnding) - 1));
        if (QFileInfo::exists(folder))
            continue;
        QLockFile lock(base.filePath(name));
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            lock.unlock(); // removes the file
    }
    return removed;
}

} // namespace lupora
