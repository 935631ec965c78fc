// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace lupora {

// The frames of an animated WebP file as its chunks list them, read in one pass over the file.
// libwebp's demuxer finds frame n by walking its list from the first, so asking it for every
// frame in turn costs the square of their count (a million frames never finished). Only the
// frames whose chunk is whole are listed, so that a file cut short gives those before the cut.
class WebpFrameList
{
public:
    // The first `maxFrames` whole frames of `file`.
    static WebpFrameList read(QByteArrayView file, qsizetype maxFrames);

    // Each listed frame's duration as the file stores it.
    const QList<int> &durationsMs() const { return m_durationsMs; }
    // Whether the file stops inside a chunk or before the size its header states.
    bool isCut() const { return m_cut; }
    // Whether the file has frames past the first `maxFrames`.
    bool hasMoreFrames() const { return m_moreFrames; }

    // `file` up to the end of the last listed frame, its header's size made to match, so that
    // libwebp reads it as a whole file of just those frames; the file itself when that is all
    // of it.
    QByteArray listedPart(QByteArrayView file) const;

private:
    QList<int> m_durationsMs;
    qsizetype m_end = 0; // where the last listed frame's chunk (padding included) ends
    bool m_cut = false;
    bool m_moreFrames = false;
};

} // namespace lupora
