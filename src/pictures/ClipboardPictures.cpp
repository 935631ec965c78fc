// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ClipboardPictures.h"

#include "codecs/ClipboardPicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace lupora {

// Tells whether the clipboard offers a picture and fetches it, with the decoders first and Qt's
// own conversion second. Each call reads the clipboard anew.
bool clipboardHoldsPicture()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && (data->hasImage() || offersDecodablePicture(*data));
}

DecodedPicture clipboardPicture()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    DecodedPicture picture = decodeClipboardPicture(*data);
    // An error from the decoders is returned as it stands; Qt is asked only when they gave neither
    // image nor error.
    if (picture.image.isNull() && picture.error.isEmpty())
        picture.image = QGuiApplication::clipboard()->image();
    return picture;
}

} // namespace lupora
