// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/Animation.h"

#include <QImage>
#include <QString>

#include <memory>

namespace lupora {

// A file's picture as the picture store gives it.
struct StoredPicture
{
    QString path;
    // Opaque Format_RGB32; null when nothing could be decoded.
    QImage image;
    // The picture's size: the image's own once complete. The quick picture is a reduced decode,
    // shown stretched to this size, so that it never costs a second picture of the full size.
    QSize size;
    // Set for a picture with more than one frame (only once complete).
    std::shared_ptr<const Animation> animation;
    // Why the picture shows in part or not at all, in the words of pictureProblem; empty when
    // it shows whole.
    QString problem;
    // What the status bar says of the picture beside its file's name (DecodedPicture::note:
    // "page 1 of 3", "Display P3 -> sRGB"); empty when nothing needs saying.
    QString note;
    // False for the quick first picture shown while the whole one is decoded; the whole one
    // follows.
    bool complete = true;
    // True when the picture was decoded for this request rather than held already.
    bool waitedFor = false;
};

} // namespace lupora
