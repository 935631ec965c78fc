// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace lupora::testing {

// A Format_RGB32 picture whose every pixel differs from its neighbours, so that a wrong mapping,
// a shifted row or a swapped channel shows. Pictures of other `seed`s differ in every pixel.
QImage numberedPicture(int width, int height, int seed = 0);

} // namespace lupora::testing
