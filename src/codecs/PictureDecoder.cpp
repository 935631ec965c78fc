// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureDecoder.h"

#include "codecs/DecodeReservation.h"
#include "codecs/PictureFile.h"
#include "codecs/PictureProblems.h"

namespace lupora {

namespace {

// Leads bytes or a path to a format's decoder and returns failures as error text in the result.
// Bytes are matched by signature, then decoded under a DecodeReservation that must accept their
// size first; paths are left to PictureFile.
DecodedPicture notAPicture()
{
    DecodedPicture result;
    result.error = pictureProblem::notAPicture();
    return result;
}

} // namespace

DecodedPicture decodePicture(QByteArrayView data, const PictureFormat &format,
                             const DecodeOptions &options)
{
    DecodeReservation decode(options);
    DecodedPicture result;
    if (decode.holdInput(data.size()))
        result = format.decode(data, decode.options());
    else
        result.error = pictureProblem::fileTooLarge(data.size());
    // Set even when the input was refused. The result keeps a pointer, so `format` must outlive
    // it, as a row of the format table does.
    result.format = &format;
    return decode.finish(std::move(result));
}

DecodedPicture decodePictureData(QByteArrayView data, const DecodeOptions &options)
{
    const PictureFormat *format = formatFromSignature(data);
    if (!format)
        return notAPicture();
    DecodedPicture result = decodePicture(data, *format, options);
    // A decoder may give neither picture nor reason; callers here still get a reason.
    if (result.image.isNull() && result.error.isEmpty())
        result.error = pictureProblem::notAPicture();
    return result;
}

DecodedPicture decodePictureFile(const QString &path, const DecodeOptions &options)
{
    return PictureFile(path).decode(options);
}

DecodedPicture decodeJpegForHeight(const QString &path, int minHeight)
{
    DecodeOptions options;
    // Any format may come through here, whatever the function's name says.
    options.minHeight = minHeight;
    return decodePictureFile(path, options);
}

} // namespace lupora
