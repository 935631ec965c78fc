// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

namespace lupora {

// Whether a file of ISO base media boxes (AVIF, HEIF) stops before its last top-level box ends,
// as a file cut short does: each box states its size before its content.
bool isoBoxesEndEarly(QByteArrayView file);

} // namespace lupora
