// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/Animation.h"
#include "codecs/MemoryBudget.h"
#include "codecs/PictureFormat.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

namespace lupora {

struct DecodeOptions
{
    // When positive, a format that decodes reduced (PictureFormat::decodesReduced: JPEG by
    // its DCT scaling to 1/8, 1/4 or 1/2) may do so as long as the result is still at least
    // this high; other formats decode whole.
    int minHeight = 0;
    // The most bytes one decode may take at its peak: its picture (for an animation its screen
    // and every frame kept together) and the libraries' buffers; checked before anything is
    // allocated. Only tests and fuzzers set it; a decode lowers it to what `budget` has left,
    // which the libraries' own limits follow.
    qint64 maxBytes = kMaxPictureBytes;
    // Whether an embedded colour profile (or PNG's gamma and chromaticities) converts the
    // picture to sRGB; off, the stored numbers are given as they are.
    bool useColorProfiles = true;
    // Whether the orientation a file's metadata states turns the picture; off, the stored
    // layout is given.
    bool applyOrientation = true;
    // The budget the decode takes its memory from, shared with every other decode and the
    // pictures held (null: the process's, MemoryBudget::process()). Tests give a small one.
    std::shared_ptr<MemoryBudget> budget;
    // What the decode has taken from `budget` so far: set by decodePicture and PictureFile for
    // one decode, null where a decoder is called directly (then only maxBytes bounds it).
    std::shared_ptr<MemoryBudget::Reservation> reservation;
    // Bytes of `reservation` the decode's input holds (a file read whole).
    qint64 inputBytes = 0;

    // `budget`, or the process's when none is given.
    const std::shared_ptr<MemoryBudget> &sharedBudget() const
    {
        return budget ? budget : MemoryBudget::process();
    }

    // Whether the decode may take `bytes` in all (beside its input) at its peak, and takes
    // them from the budget when it may. Decoders ask before they allocate, with the estimate
    // the header gives; asking again for more grows what is taken.
    bool claim(qint64 bytes) const
    {
        return bytes <= maxBytes && (!reservation || reservation->growTo(inputBytes + bytes));
    }
};

// What a decoder gives back. Decoders never throw: a file that cannot be decoded gives a null
// image and an error (refused), a damaged one the part that could be read (the rest plain
// white) and an error. Errors are the plain words of pictureProblem.
struct DecodedPicture
{
    // The picture, opaque Format_RGB32 (transparent parts drawn on plain white); for an
    // animation its first frame. Null when nothing could be decoded.
    QImage image;
    // The picture's size as the file states it; differs from image.size() after a reduced
    // (scaled) decode. Empty when not even the header could be read.
    QSize fileSize;
    // The format the content showed; null when it showed none (or a decoder was called
    // directly).
    const PictureFormat *format = nullptr;
    // Empty when the whole file decoded; otherwise a message fit for a person.
    QString error;
    // Set only for a picture with more than one frame: everything needed to animate it.
    std::shared_ptr<const Animation> animation;
    // How many pages the file holds (a TIFF may hold several); the picture is the first.
    int pageCount = 1;
    // What converting the picture to sRGB did ("Display P3 -> sRGB"); empty when nothing was
    // converted.
    QString profileText;

    bool isComplete() const { return error.isEmpty() && !image.isNull(); }
    bool isDamaged() const { return !error.isEmpty() && !image.isNull(); }
    bool isRefused() const { return image.isNull(); }
    bool isAnimated() const { return animation != nullptr; }
    // What the status bar says of a file of several pages ("page 1 of 3"); empty for one page.
    QString pageText() const
    {
        return pageCount > 1 ? QStringLiteral("page 1 of %1").arg(pageCount) : QString();
    }
    // What the status bar says of the picture beside its file's name: its page and its colour
    // conversion ("page 1 of 3, Display P3 -> sRGB"); empty when neither applies.
    QString note() const
    {
        QStringList parts{pageText(), profileText};
        parts.removeAll(QString());
        return parts.join(QStringLiteral(", "));
    }
};

} // namespace lupora
