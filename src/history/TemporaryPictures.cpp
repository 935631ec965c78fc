// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/TemporaryPictures.h"

#include "codecs/BmpWriter.h"
#include "files/DescriptorDevice.h"
#include "history/PrivateFolder.h"
#include "history/TempFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <optional>

namespace lupora {
namespace {

// A picture's name before its ending: "TMP" and random letters and digits, as mkstemps makes.
QByteArray randomStem()
{
    static constexpr char kSymbols[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kRandomLength = 8;
    QByteArray stem("TMP");
    // The size of kSymbols counts its closing null, hence the minus one: bounded() excludes its
    // limit, so the index runs from 0 to 61 and never picks the null.
    for (int i = 0; i < kRandomLength; ++i)
        stem += kSymbols[QRandomGenerator::system()->bounded(int(sizeof kSymbols) - 1)];
    return stem;
}

// Reads errno as it stands, so it has to be called before any clean-up call that could overwrite
// it.
QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString cannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot write the file \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Writes `bitmap` as a BMP into `file`, unbuffered so that a full disk fails the write itself,
// and syncs it. The reason when it cannot.
std::optional<QString> writeSynced(const FileDescriptor &file, const QImage &bitmap)
{
    DescriptorDevice device(file.get());
    QString reason;
    // The writer's own reason comes first; the device's error stands in when the writer gives
    // none.
    if (!WriteBmp24(device, bitmap, &reason))
        return reason.isEmpty() ? device.errorString() : reason;
    // Synced before keep() renames the file, so that the finished name does not reach the disk
    // ahead of the pixels after a crash.
    if (::fsync(file.get()) != 0)
        return systemReason();
    return std::nullopt;
}

} // namespace

TemporaryPictures::TemporaryPictures(const QString &folder, SharedThumbnails thumbnails)
    : m_folder(folder), m_claims(folder), m_thumbnails(std::move(thumbnails))
{
}

void TemporaryPictures::removePictures(const QStringList &paths) const
{
    // Only the file name of each path is used, so a deletion stays inside folder() whatever folder
    // the path states. Callers pass paths that are already known to be this program's.
    const PrivateFolder pictures(folder());
    for (const QString &path : paths) {
        m_thumbnails.remove(path);
        pictures.removeOwnFile(QFile::encodeName(QFileInfo(path).fileName()));
    }
}

QString TemporaryPictures::folder() const
{
    // Cleaned here because isOwn() compares folders as text.
    return QDir::cleanPath(m_folder.isEmpty() ? TempFolder() : m_folder);
}

bool TemporaryPictures::isOwn(const QString &path) const
{
    // Both sides are cleaned: a picture in "/c/Lupora/../Lupora" counts as one in "/c/Lupora". The
    // ending alone is not enough, as the user may have copied such a file elsewhere.
    return isTemporaryPicture(path) && QDir::cleanPath(QFileInfo(path).absolutePath()) == folder();
}

TemporaryPictures::Kept TemporaryPictures::keep(const QImage &bitmap)
{
    const auto cannotMake = [this](const QString &reason) {
        return QStringLiteral("Cannot make a file for the picture in %1: %2.")
            .arg(folder(), reason);
    };
    if (!EnsurePrivateFolder(folder())) {
        // Taken before the folder is opened again, which may change errno. The refusal is
        // preferred where there is one, since it describes the folder itself.
        const QString reason = systemReason();
        const PrivateFolder refused(folder());
        return {{}, cannotMake(refused.refusal().isEmpty() ? reason : refused.refusal())};
    }
    const PrivateFolder pictures(folder());
    if (!pictures.isOpen())
        return {{}, cannotMake(pictures.refusal())};
    const QByteArray stem = randomStem();
    const QByteArray writing = stem + kTempPictureWritingEnding;
    const QByteArray finished = stem + kTempPictureEnding;
    const QString path = pictures.pathOf(finished);
    // Claimed before either name exists, so that another instance starting meanwhile does not
    // take them for what a killed paste left.
    if (!publishClaims({pictures.pathOf(writing), path}))
        return {{}, cannotMake(systemReason())};
    const FileDescriptor file = pictures.createFile(writing);
    if (!file.isValid())
        return {{}, cannotMake(systemReason())};
    // From here on each failure removes the file under the name it bears at that moment, and the
    // path is not added to m_madeThisRun.
    if (std::optional<QString> reason = writeSynced(file, bitmap)) {
        pictures.removeOwnFile(writing);
        return {{}, cannotWrite(path, *reason)};
    }
    if (!pictures.renameToNew(writing, finished)) {
        // Saved first, because removing the file may set errno anew.
        const QString reason = systemReason();
        pictures.removeOwnFile(writing);
        return {{}, cannotWrite(path, reason)};
    }
    // The rename has succeeded by now, so a failure has to remove the finished name, not the
    // writing one.
    if (!pictures.sync()) {
        const QString reason = systemReason();
        pictures.removeOwnFile(finished);
        return {{}, cannotWrite(path, reason)};
    }
    // Later claims include the picture through this list, since the names passed as in flight
    // count for one publish only.
    m_madeThisRun << path;
    return {path, {}};
}

bool TemporaryPictures::publish(const QStringList &listed)
{
    // Rebuilt from scratch on each call, so a path that left the history drops out; files of the
    // user's that the history lists are not claimed.
    m_listed.clear();
    for (const QString &path : listed) {
        if (isOwn(path))
            m_listed << path;
    }
    return publishClaims();
}

bool TemporaryPictures::publishClaims(const QStringList &inFlight)
{
    // A picture made this run and already listed is in two of these lists, hence the removal of
    // duplicates.
    QStringList claimed = m_listed + m_madeThisRun + inFlight;
    claimed.removeDuplicates();
    return m_claims.publish(claimed);
}

void TemporaryPictures::release(const QStringList &removed, const QStringList &listed)
{
    publish(listed);
    // One set holds both reasons to keep a file: another instance's claim, or an entry that still
    // lists it, as when one of two entries for the same picture was removed.
    QSet<QString> kept = m_claims.claimedByOthers();
    for (const QString &path : listed)
        kept.insert(path);
    QStringList unlisted;
    for (const QString &path : removed) {
        if (!isOwn(path) || kept.contains(path))
            continue;
        unlisted << path;
        // Forgotten here so that removeMadeThisRun() does not try to delete it again and later
        // claims leave it out.
        m_madeThisRun.removeAll(path);
    }
    removePictures(unlisted);
}

void TemporaryPictures::removeMadeThisRun()
{
    removePictures(m_madeThisRun);
    // Cleared only after the deletion, which walks this very list by reference.
    m_madeThisRun.clear();
}

TemporaryPictures::Sweep TemporaryPictures::removeOrphaned(const QStringList &listed)
{
    const PrivateFolder pictures(folder());
    if (!pictures.isOpen()) {
        // A folder that does not exist yet holds nothing to sweep, so this is an empty result and
        // not a refusal.
        if (pictures.isMissing())
            return {};
        return {0, QStringLiteral("Kept pictures are not cleaned up: %1.").arg(pictures.refusal())};
    }
    // Listed before the claims are read: a picture another instance is making is claimed before
    // its file exists, so every file seen here is in the claims read after.
    const QList<QByteArray> names = pictures.names();
    QSet<QString> kept = m_claims.claimedByOthers();
    for (const QString &path : listed)
        kept.insert(QDir::cleanPath(path));
    // These paths came from pathOf() in keep(), as do those compared below, so they need no
    // cleaning.
    for (const QString &path : std::as_const(m_madeThisRun))
        kept.insert(path);
    Sweep sweep;
    for (const QByteArray &name : names) {
        // The ending has to close the name, which is stricter than isTemporaryPicture():
        // "TMPa~Lupora_Temp.BMP.txt" is left alone.
        const bool whole = name.endsWith(kTempPictureEnding);
        if (!whole && !name.endsWith(kTempPictureWritingEnding))
            continue;
        const QString path = pictures.pathOf(name);
        // The order matters: a kept picture is skipped before any deletion is tried, and one that
        // could not be deleted keeps its thumbnails and is not counted.
        if (kept.contains(path) || !pictures.removeOwnFile(name))
            continue;
        // A half-written file goes without being counted, as it never became a picture an entry
        // could list.
        if (whole) {
            m_thumbnails.remove(path);
            ++sweep.removed;
        }
    }
    return sweep;
}

void TemporaryPictures::removeAtShutDown(bool keepPictures)
{
    if (!keepPictures)
        removeMadeThisRun();
    // With `keepPictures` the files stay but are forgotten, so a later removeMadeThisRun() no
    // longer deletes them.
    m_madeThisRun.clear();
}

} // namespace lupora
