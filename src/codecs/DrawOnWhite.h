// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace lupora {

// Draws a Format_ARGB32 (not premultiplied) picture onto plain white in place and makes it the
// opaque Format_RGB32 of working bitmaps.
void drawOnWhite(QImage &image);

} // namespace lupora
