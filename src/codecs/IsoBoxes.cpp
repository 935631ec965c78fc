// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/IsoBoxes.h"

#include <QtEndian>

namespace lupora {

bool isoBoxesEndEarly(QByteArrayView file)
{
    constexpr qint64 kHeaderBytes = 8;       // its size in 32 bits, then its type
    constexpr qint64 kLargeHeaderBytes = 16; // size 1: the size follows the type in 64 bits
    qint64 at = 0;
    while (at < file.size()) {
        const qint64 left = file.size() - at;
        if (left < kHeaderBytes)
            return true;
        qint64 size = qFromBigEndian<quint32>(file.data() + at);
        if (size == 0) // the box runs to the end of the file
            return false;
        if (size == 1) {
            if (left < kLargeHeaderBytes)
                return true;
            const quint64 large = qFromBigEndian<quint64>(file.data() + at + kHeaderBytes);
            if (large > quint64(left))
                return true;
            size = qint64(large);
        }
        if (size < kHeaderBytes) // not a box: damaged rather than cut
            return false;
        if (size > left)
            return true;
        at += size;
    }
    return false;
}

} // namespace lupora
