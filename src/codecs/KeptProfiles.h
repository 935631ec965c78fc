// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/ColorProfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>
#include <mutex>

namespace lupora {

// The profiles read lately (and the knowledge that a profile is sRGB already, or unusable), the
// most recent first, each kept by a SHA-256 digest of the bytes it was read from: an ICC
// profile, or a key standing for PNG's gamma and primaries. A digest rather than the bytes,
// since a profile may take tens of megabytes, far more than the picture it came with.
class KeptProfiles
{
public:
    static constexpr qsizetype kKept = 8;

    // The profile kept for `bytes`, or the one `read` makes of them (then kept).
    ColorProfile get(QByteArrayView bytes, const std::function<ColorProfile()> &read);

    // The one every decoder shares.
    static KeptProfiles &shared();

private:
    struct Entry
    {
        QByteArray digest;
        ColorProfile profile;
    };

    std::mutex m_mutex;
    QList<Entry> m_entries;
};

} // namespace lupora
