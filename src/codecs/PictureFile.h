// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"
#include "codecs/PictureFormat.h"

#include <QFile>
#include <QString>

namespace lupora {

// A picture file opened for decoding, its format told by its first bytes (never by its name).
// A format that decodes a stream reads the file as it decodes, so the file is never held
// whole in memory; it may be decoded more than once (a reduced picture first, then the whole).
class PictureFile
{
public:
    explicit PictureFile(const QString &path);

    // The format the content shows; null when there is nothing to decode (see error()).
    const PictureFormat *format() const { return m_format; }
    // Why there is nothing to decode: the file cannot be opened, or its first bytes show no
    // format Lupora reads.
    const QString &error() const { return m_error; }

    // Decodes the file from its start. Never throws; see DecodedPicture.
    DecodedPicture decode(const DecodeOptions &options = {});

private:
    QFile m_file;
    const PictureFormat *m_format = nullptr;
    QString m_error;
};

} // namespace lupora
