// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodeThreads.h"
#include "pictures/FileIdentity.h"
#include "pictures/StoredPicture.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

template<typename T> class QFuture;
template<typename T> class QFutureWatcher;

namespace lupora {

// The pictures of the files the window shows. It decodes them off the GUI thread, so that the
// window stays responsive while a large picture loads, and keeps the last few it gave with the
// identity of their files, so that showing one again while its file is unchanged reads nothing.
//
// Use: request(path, show). `show` is called on the store's thread: at once, before request
// returns, when the store holds the file's picture; otherwise once the file is decoded, and for
// a large picture of a format that decodes reduced (JPEG) first with a quick picture and then
// with the complete one. A later request supersedes an earlier one, whose `show` is then never
// called. Nothing is called once the store is gone, even if a decode was under way.
class PictureStore : public QObject
{
    Q_OBJECT

public:
    using Show = std::function<void(const StoredPicture &)>;

    explicit PictureStore(QObject *parent = nullptr);
    ~PictureStore() override;

    void request(const QString &path, Show show);

    // Decodes the clipboard's content `bytes` of `type` (chosenClipboardType) off the GUI
    // thread with the memory budget, as request does a file, and calls `show` once with its
    // picture, path empty. It supersedes an earlier request and is superseded by a later one.
    // The picture is not kept: the pasted picture is remembered under its own file.
    void requestPasted(const QString &type, const QByteArray &bytes, Show show);

    // Takes `image` as the picture of the file at `path` as it is now (a picture Lupora has
    // just written there), so that showing it reads nothing.
    void remember(const QString &path, const QImage &image);

    // Why the last picture given for `path` shows in part or not at all; empty when it shows
    // whole or none was given.
    QString problemOf(const QString &path) const;

    // The note of the last picture given for `path` (StoredPicture::note).
    QString noteOf(const QString &path) const;

    // How files are read from the next request on: with their colour profiles and orientation
    // applied (the default) or as stored. A picture kept from another reading is not given
    // again: its file is decoded anew. True when the reading changed.
    bool setReading(bool useColorProfiles, bool applyOrientation);

    // Whether a decode is under way.
    bool isBusy() const { return m_watcher != nullptr; }

    // How many decodes of a file the store has started (tests, benchmarks).
    int decodesStarted() const { return m_decodesStarted; }

    // How many pictures the store keeps: a file's picture and a pasted one, as the window shows
    // one of each.
    static constexpr int kKept = 2;

signals:
    // A decode began (busy true), or the complete picture of the latest request was given or
    // nothing is decoding any more (busy false).
    void busyChanged(bool busy);
    // A file's complete picture was decoded (null when nothing could be): other users of the
    // same file (its thumbnail) take it from here rather than decoding the file again.
    void pictureDecoded(const QString &path, const QImage &image);

private:
    // How files are read (setReading).
    struct Reading
    {
        bool useColorProfiles = true;
        bool applyOrientation = true;
        bool operator==(const Reading &) const = default;
    };

    struct Kept
    {
        FileIdentity file;
        StoredPicture picture;
        Reading reading;
    };

    const Kept *keptFor(const QString &path) const;

    void startDecode(const QFuture<StoredPicture> &decode, bool wasBusy);

    void keep(const FileIdentity &file, const StoredPicture &picture);
    void deliver(int resultIndex);
    void dropWatcher();

    QList<Kept> m_kept; // the most recent first
    Reading m_reading;
    FileIdentity m_requested;
    Show m_show;
    QFutureWatcher<StoredPicture> *m_watcher = nullptr;
    int m_decodesStarted = 0;
    DecodeThreads m_threads;
};

} // namespace lupora
