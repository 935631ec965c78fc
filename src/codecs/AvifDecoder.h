// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

#include <QByteArrayView>

namespace lupora {

// The primary image of an AVIF file (the first frame of a sequence), 8, 10 or 12 bits reduced
// to 8, turned and mirrored as its irot and imir properties say, transparency drawn on white.
DecodedPicture decodeAvif(QByteArrayView data, const DecodeOptions &options = {});

} // namespace lupora
