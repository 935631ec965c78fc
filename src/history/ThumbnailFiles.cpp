// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ThumbnailFiles.h"

#include "codecs/BmpWriter.h"
#include "codecs/PictureDecoder.h"
#include "files/WholeFile.h"
#include "graphics/NearestStretcher.h"
#include "history/ProcessLock.h"
#include "history/TempFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

namespace lupora {
namespace {

// Each run keeps its thumbnail files in a folder of its own, "thumbnails-XXXXXX", beside a lock
// file of the same name plus ".lock" that the run holds while it lives.
constexpr char kRunFolderPrefix[] = "thumbnails-";

// A file name is at most 255 bytes here. The thumbnail's name carries the picture's name, so a
// long picture name is cut to leave room for "TMP", the random part and ".BMP".
constexpr qsizetype kMaxNamePartBytes = 200;

QString baseOrDefault(const QString &baseFolder)
{
    return baseFolder.isEmpty() ? TempFolder() : baseFolder;
}

QString thumbnailEnding(const QString &picturePath)
{
    QString name = QFileInfo(picturePath).fileName();
    while (QFile::encodeName(name).size() > kMaxNamePartBytes)
        name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    return name + QStringLiteral(".BMP");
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

QSize ThumbnailSize(QSize pictureSize)
{
    const int w = pictureSize.width();
    const int h = pictureSize.height();
    if (w < 1 || h < 1)
        return {};
    const double ratio = double(w) / double(h);
    const double width = ratio * kThumbnailHeight;
    if (width > kThumbnailMaxWidth) {
        const int height = std::max(1, int(kThumbnailMaxWidth / ratio));
        return {kThumbnailMaxWidth, height};
    }
    return {std::max(1, int(width)), kThumbnailHeight};
}

std::optional<QString> SaveThumbnail(const QImage &bitmap, const QString &thumbnailPath,
                                     QSize pictureSize)
{
    const QSize size = ThumbnailSize(pictureSize.isEmpty() ? bitmap.size() : pictureSize);
    if (bitmap.isNull() || size.isEmpty())
        return QStringLiteral("There is no picture to make a thumbnail of");
    QImage thumbnail(size, QImage::Format_RGB32);
    if (thumbnail.isNull())
        return QStringLiteral("Not enough memory for a thumbnail of %1 x %2 pixels")
            .arg(size.width())
            .arg(size.height());
    const QImage source =
        bitmap.depth() == 32 ? bitmap : bitmap.convertToFormat(QImage::Format_RGB32);
    NearestStretcher().stretch(source, thumbnail);

    return writeWholeFile(thumbnailPath, [&thumbnail](QIODevice &file, QString *reason) {
        return WriteBmp24(file, thumbnail, reason);
    });
}

ThumbnailSource LoadImageForThumbnail(const QString &path)
{
    DecodeOptions options;
    options.minHeight = kThumbnailHeight;
    DecodedPicture decoded = decodePictureFile(path, options);
    if (decoded.image.isNull())
        return {};
    // A damaged file keeps the part that could be read, as the view shows it.
    const QSize pictureSize = decoded.fileSize.isEmpty() ? decoded.image.size() : decoded.fileSize;
    return {std::move(decoded.image), pictureSize};
}

ThumbnailOutcome WriteThumbnailFile(const QImage &bitmap, QSize pictureSize,
                                    const QString &picturePath, const QString &folder)
{
    if (pictureSize.isEmpty())
        pictureSize = bitmap.size();
    if (bitmap.isNull() || !NeedsThumbnail(pictureSize))
        return {};
    const QString thumbnailPath = MakeTempFileNameIn(folder, thumbnailEnding(picturePath));
    if (thumbnailPath.isEmpty())
        return {{}, QStringLiteral("Cannot make a thumbnail file in %1").arg(folder)};
    if (std::optional<QString> error = SaveThumbnail(bitmap, thumbnailPath, pictureSize)) {
        QFile::remove(thumbnailPath);
        return {{}, std::move(error)};
    }
    return {thumbnailPath, std::nullopt};
}

ThumbnailOutcome WriteThumbnailFileFor(const QString &picturePath, const QString &folder)
{
    const ThumbnailSource source = LoadImageForThumbnail(picturePath);
    return WriteThumbnailFile(source.image, source.pictureSize, picturePath, folder);
}

ThumbnailFiles::ThumbnailFiles(QString baseFolder) : m_baseFolder(std::move(baseFolder)) {}

ThumbnailFiles::~ThumbnailFiles()
{
    removeAll();
    if (!m_folder.isEmpty())
        removeRunFolder(m_folder);
    // The lock goes last, so that no sweep of another instance races the removal above.
    m_lock.reset();
}

QString ThumbnailFiles::folder()
{
    if (!m_folder.isEmpty())
        return m_folder;
    const QString base = baseOrDefault(m_baseFolder);
    if (!EnsurePrivateFolder(base))
        return {};
    QByteArray name = QFile::encodeName(QDir::cleanPath(base) + QLatin1Char('/') +
                                        QLatin1StringView(kRunFolderPrefix)) +
                      "XXXXXX";
    // mkdtemp makes the folder exclusively with mode 0700.
    if (::mkdtemp(name.data()) == nullptr)
        return {};
    const QString made = QFile::decodeName(name);
    std::unique_ptr<QLockFile> lock = processLockFor(made);
    if (!lock->tryLock(0)) {
        QDir().rmdir(made);
        return {};
    }
    // Between mkdtemp and the lock a sweep of another instance may have taken the folder for a
    // crashed run's; the files are made in it through EnsurePrivateFolder, which makes it again.
    m_lock = std::move(lock);
    m_folder = made;
    return m_folder;
}

std::optional<QString> ThumbnailFiles::MakeThumbnail(const QImage &bitmap, const QString &path,
                                                     QSize pictureSize)
{
    if (pictureSize.isEmpty())
        pictureSize = bitmap.size();
    if (bitmap.isNull() || !NeedsThumbnail(pictureSize))
        return std::nullopt;
    const QString runFolder = folder();
    if (runFolder.isEmpty())
        return QStringLiteral("Cannot make the folder of thumbnails in %1")
            .arg(baseOrDefault(m_baseFolder));
    ThumbnailOutcome outcome = WriteThumbnailFile(bitmap, pictureSize, path, runFolder);
    if (outcome.error)
        return outcome.error;
    if (!outcome.thumbnailPath.isEmpty())
        add(path, outcome.thumbnailPath);
    return std::nullopt;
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
    if (found == m_lines.end())
        return;
    QFile::remove(found->thumbnail);
    m_lines.erase(found);
}

void ThumbnailFiles::removeAll()
{
    for (const ThumbnailLine &line : m_lines)
        QFile::remove(line.thumbnail);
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
