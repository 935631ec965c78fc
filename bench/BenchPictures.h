// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace lupora::bench {

// Gradients, a fine pattern and some noise: texture a camera picture has, not a flat colour, so
// that a compressed file of it costs what a photo costs to decode.
QImage texturedPicture(QSize size);

// What a desktop shows: flat windows with title bars, anti-aliased text in a few colours and a
// gradient, so that a frame holds the few hundred colours a screen has, not one per pixel.
// Needs a QGuiApplication for its fonts.
QImage desktopLikePicture(QSize size);

} // namespace lupora::bench
