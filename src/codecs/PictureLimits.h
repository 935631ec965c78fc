// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace lupora {

// The most pixels a decoder will hold for one file: 256 megapixels (1 GiB as Format_RGB32).
// A picture whose header claims more is refused before anything is allocated, and for a GIF
// the same budget covers the logical-screen canvas plus every frame kept in memory: frames
// that no longer fit are dropped, so the animation plays the frames that fit.
inline constexpr qint64 kMaxPicturePixels = qint64(256) * 1024 * 1024;

} // namespace lupora
