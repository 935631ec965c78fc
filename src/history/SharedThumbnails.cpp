// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/SharedThumbnails.h"

#include "codecs/DrawOnWhite.h"
#include "files/RegularFile.h"
#include "graphics/NearestStretcher.h"
#include "history/TempFileNames.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QUrl>

#include <Version.h>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lupora {
namespace {

// The text chunks a thumbnail states its picture by.
constexpr char kUriKey[] = "Thumb::URI";
constexpr char kMTimeKey[] = "Thumb::MTime";
constexpr char kSizeKey[] = "Thumb::Size";
constexpr char kWidthKey[] = "Thumb::Image::Width";
constexpr char kHeightKey[] = "Thumb::Image::Height";
constexpr char kSoftwareKey[] = "Software";

// Far more than a thumbnail of 256 x 256 pixels with its text takes.
constexpr qint64 kMaxThumbnailFileBytes = qint64(4) * 1024 * 1024;

// Qt's PNG writer maps a quality of 81 to 90 to zlib's quickest level, 1.
constexpr int kQuickestCompression = 89;

QLatin1StringView folderName(ThumbnailFlavour flavour)
{
    return flavour == ThumbnailFlavour::Large ? QLatin1StringView("large")
                                              : QLatin1StringView("normal");
}

// The modification time a thumbnail is checked against: whole seconds since the epoch.
QString mtimeOf(const QFileInfo &picture)
{
    return QString::number(picture.lastModified().toSecsSinceEpoch());
}

// `picture` reduced to `size`, averaging the pixels each thumbnail pixel covers. A picture
// more than twice the size is first thinned by picking pixels down to twice the size: the
// average then costs a fraction, and four source pixels still blend into each one.
QImage scaledInto(const QImage &picture, QSize size)
{
    if (picture.size() == size)
        return picture;
    QImage source = picture;
    const QSize twice = size * 2;
    if (picture.width() > twice.width() && picture.height() > twice.height()) {
        source = QImage(twice, QImage::Format_RGB32);
        if (source.isNull())
            return {};
        NearestStretcher().stretch(picture, source);
    }
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Writes `thumbnail` in place of `path`: into a new file of the same folder first, renamed over
// `path` once written whole. A thumbnail is a cache entry that is made again when lost, so it is
// not synced: a crash leaves at worst a file that cannot be read, which counts as missing.
std::optional<QString> writeThumbnail(const QString &path, const QImage &thumbnail)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // The quickest compression: a thumbnail is small, and making it is what the user waits for.
    writer.setQuality(kQuickestCompression);
    if (!writer.write(thumbnail))
        return QStringLiteral("Cannot make the thumbnail of %1: %2")
            .arg(path, writer.errorString());

    const QString folder = QFileInfo(path).absolutePath();
    const QString temporary = MakeTempFileNameIn(folder, QStringLiteral(".png"));
    if (temporary.isEmpty())
        return QStringLiteral("Cannot make a thumbnail file in %1").arg(folder);
    QFile file(temporary);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(bytes) == bytes.size();
    const QString reason = file.errorString();
    file.close();
    if (!written || std::rename(QFile::encodeName(temporary).constData(),
                                QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        return QStringLiteral("Cannot write the thumbnail file %1: %2").arg(path, reason);
    }
    return std::nullopt;
}

} // namespace

int thumbnailSide(ThumbnailFlavour flavour)
{
    return flavour == ThumbnailFlavour::Large ? 256 : 128;
}

QSize ThumbnailSize(QSize pictureSize, ThumbnailFlavour flavour)
{
    const int w = pictureSize.width();
    const int h = pictureSize.height();
    if (w < 1 || h < 1)
        return {};
    const int side = thumbnailSide(flavour);
    if (w <= side && h <= side)
        return pictureSize;
    const auto shorter = [side](int edge, int longest) {
        return std::max(1, int(std::lround(double(edge) * side / double(longest))));
    };
    return w >= h ? QSize(side, shorter(h, w)) : QSize(shorter(w, h), side);
}

SharedThumbnails::SharedThumbnails(QString root)
    : m_root(root.isEmpty() ? CacheHome() + QStringLiteral("/thumbnails") : std::move(root))
{
}

QByteArray SharedThumbnails::uriOf(const QString &picturePath)
{
    return QUrl::fromLocalFile(QFileInfo(picturePath).absoluteFilePath()).toEncoded();
}

QString SharedThumbnails::pathOf(const QString &picturePath, ThumbnailFlavour flavour) const
{
    const QByteArray md5 =
        QCryptographicHash::hash(uriOf(picturePath), QCryptographicHash::Md5).toHex();
    return m_root + QLatin1Char('/') + folderName(flavour) + QLatin1Char('/') +
           QLatin1StringView(md5) + QStringLiteral(".png");
}

QImage SharedThumbnails::readFresh(const QString &picturePath, ThumbnailFlavour flavour) const
{
    const QFileInfo picture(picturePath);
    if (!picture.exists())
        return {};
    // Another program's file: only a regular one, never through a link (a thumbnailer makes
    // none; a link to a pipe would block), no larger than a thumbnail is, and no picture larger
    // than its flavour's square.
    QFile file;
    if (openRegularFile(file, pathOf(picturePath, flavour), FinalLink::Refuse) ||
        file.size() > kMaxThumbnailFileBytes)
        return {};
    QImageReader reader(&file, "png");
    const int side = thumbnailSide(flavour);
    if (reader.size().width() > side || reader.size().height() > side)
        return {};
    QImage thumbnail = reader.read();
    if (thumbnail.isNull() ||
        thumbnail.text(QLatin1StringView(kUriKey)).toLatin1() != uriOf(picturePath) ||
        thumbnail.text(QLatin1StringView(kMTimeKey)) != mtimeOf(picture))
        return {};
    if (thumbnail.hasAlphaChannel()) {
        thumbnail = thumbnail.convertToFormat(QImage::Format_ARGB32);
        drawOnWhite(thumbnail);
    }
    return thumbnail.convertToFormat(QImage::Format_RGB32);
}

SharedThumbnails::Written SharedThumbnails::write(const QString &picturePath, const QImage &picture,
                                                  QSize pictureSize) const
{
    if (pictureSize.isEmpty())
        pictureSize = picture.size();
    const QFileInfo file(picturePath);
    if (picture.isNull() || pictureSize.isEmpty() || !file.exists())
        return {{}, QStringLiteral("There is no picture to make a thumbnail of")};

    const QImage source = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    QImage large = scaledInto(source, ThumbnailSize(pictureSize, ThumbnailFlavour::Large));
    // The normal size from the large one: the same look for a sixteenth of the work.
    QImage normal = scaledInto(large, ThumbnailSize(pictureSize, ThumbnailFlavour::Normal));
    if (large.isNull() || normal.isNull())
        return {{}, QStringLiteral("Not enough memory for a thumbnail")};

    for (QImage *thumbnail : {&large, &normal}) {
        thumbnail->setText(QLatin1StringView(kUriKey), QString::fromLatin1(uriOf(picturePath)));
        thumbnail->setText(QLatin1StringView(kMTimeKey), mtimeOf(file));
        thumbnail->setText(QLatin1StringView(kSizeKey), QString::number(file.size()));
        thumbnail->setText(QLatin1StringView(kWidthKey), QString::number(pictureSize.width()));
        thumbnail->setText(QLatin1StringView(kHeightKey), QString::number(pictureSize.height()));
        thumbnail->setText(QLatin1StringView(kSoftwareKey),
                           QStringLiteral("%1 %2").arg(QLatin1StringView(kProductName),
                                                       QLatin1StringView(kVersion)));
    }
    std::optional<QString> error =
        writeThumbnail(pathOf(picturePath, ThumbnailFlavour::Large), large);
    if (!error)
        error = writeThumbnail(pathOf(picturePath, ThumbnailFlavour::Normal), normal);
    return {std::move(large), std::move(error)};
}

void SharedThumbnails::remove(const QString &picturePath) const
{
    QFile::remove(pathOf(picturePath, ThumbnailFlavour::Large));
    QFile::remove(pathOf(picturePath, ThumbnailFlavour::Normal));
}

} // namespace lupora
