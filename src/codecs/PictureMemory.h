// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace lupora {

// A 32-bit picture of `size` for a decoder to fill, its pixels not yet set; null when the
// memory cannot be had. A large picture's memory is asked for in huge pages where the system
// allows it: filling 100 MB then costs some fifty page faults instead of 25000, which on a
// virtual machine took a quarter of a photo's decode. Costs at most one huge page more than
// the pixels.
QImage allocatePicture(QSize size, QImage::Format format);

} // namespace lupora
