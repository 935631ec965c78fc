// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace lupora::bench {

// Gradients, a fine pattern and some noise: texture a camera picture has, not a flat colour, so
// that a compressed file of it costs what a photo costs to decode.
QImage texturedPicture(QSize size);

} // namespace lupora::bench
