// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

namespace lupora {

struct DecodedPicture;
struct DecodeOptions;

// A decoder that reads its input as it goes, so that a file is never held whole in memory.
using StreamDecoder = DecodedPicture (*)(QIODevice &input, const DecodeOptions &options);

// One picture format Lupora reads: everything the program needs to know of it, so that a new
// format is one row of the table (pictureFormats) beside its decoder.
struct PictureFormat
{
    // Names the format in code, tests and its fuzz target ("jpeg").
    QLatin1StringView id;
    // The open dialog's caption for the format, as the dialog shows it.
    QString caption;
    // The endings of the format's file names, without the dot, the usual one first ("jpg"):
    // the open dialog lists the files with any of them (whatever their case), and a name typed
    // in the save dialog with one of them asks for the format.
    QStringList extensions;
    // The format's MIME types: those a clipboard owner offers it as, and those the desktop
    // entry lists so that file managers offer Lupora for its files. The clipboard is read in
    // the order of clipboardRank (lower first), so that lossless types win.
    QList<QLatin1StringView> clipboardTypes;
    int clipboardRank = 0;
    // How many first bytes of a file `matches` needs to see.
    qsizetype headerBytes = 0;
    // Whether those first bytes show this format (the file's name is never asked).
    bool (*matches)(QByteArrayView head) = nullptr;
    // The decoder of bytes in memory (the clipboard, fuzzers). Never throws; see DecodedPicture.
    DecodedPicture (*decode)(QByteArrayView data, const DecodeOptions &options) = nullptr;
    // The decoder of a file as it is read, from its first byte; null for a format whose
    // decoder needs the whole file in memory, which is then read whole first.
    StreamDecoder decodeStream = nullptr;
    // Whether the decoder honours DecodeOptions::minHeight with a quicker, reduced decode.
    bool decodesReduced = false;
    // Whether a file of the format can hold an animation.
    bool canAnimate = false;
};

// Every format Lupora reads, in the order the open dialog lists them.
const QList<PictureFormat> &pictureFormats();

// The format with `id`; nothing when there is none.
const PictureFormat *pictureFormat(QLatin1StringView id);

// The format the first bytes of a file show; nothing when they show none we know: the file's
// name is never asked, since a file that is no picture we know is not a damaged one of the
// format its name suggests.
const PictureFormat *formatFromSignature(QByteArrayView head);

// How many first bytes formatFromSignature needs to tell every format apart.
qsizetype signatureBytes();

// The open dialog's filter: every format together first, then each on its own. Each choice is
// its caption followed by the patterns it matches in parentheses, which the dialog is to hide:
// a caption may name fewer patterns than its format's files have.
QString openDialogFilter();

} // namespace lupora
