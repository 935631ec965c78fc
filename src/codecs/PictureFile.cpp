// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureFile.h"

#include "codecs/DecodeReservation.h"
#include "codecs/PictureProblems.h"
#include "files/RegularFile.h"

namespace lupora {

PictureFile::PictureFile(const QString &path) : m_file(path)
{
    if (std::optional<QString> problem = openRegularFile(m_file, path)) {
        m_error = std::move(*problem);
        return;
    }
    // A file that is no picture (a film chosen by mistake) is refused by its first bytes,
    // before the rest of it is read.
    m_format = formatFromSignature(m_file.peek(signatureBytes()));
    if (!m_format)
        m_error = pictureProblem::notAPicture();
}

DecodedPicture PictureFile::decode(const DecodeOptions &options)
{
    if (!m_format) {
        DecodedPicture result;
        result.error = m_error;
        return result;
    }
    m_file.seek(0);
    DecodeReservation decode(options);
    DecodedPicture result;
    if (m_format->decodeStream) {
        result = m_format->decodeStream(m_file, decode.options());
    } else if (const qint64 size = m_file.size(); !decode.holdInput(size)) {
        // Told by the file's size before a byte is read: a small picture followed by a huge
        // hole would otherwise be read whole.
        result.error = pictureProblem::fileTooLarge(size);
    } else {
        // Read whole rather than mapped: a file shortened by another program while mapped
        // would end this one with SIGBUS. Never more than the size told: a file that grows
        // meanwhile is read as it was.
        result = m_format->decode(m_file.read(size), decode.options());
    }
    result.format = m_format;
    if (result.image.isNull() && result.error.isEmpty())
        result.error = pictureProblem::notAPicture();
    return decode.finish(std::move(result));
}

} // namespace lupora
