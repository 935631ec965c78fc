// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/KeptProfiles.h"

#include <QCryptographicHash>

namespace lupora {

ColorProfile KeptProfiles::get(QByteArrayView bytes, const std::function<ColorProfile()> &read)
{
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    {
        const std::lock_guard lock(m_mutex);
        for (const Entry &entry : m_entries) {
            if (entry.digest == digest)
                return entry.profile;
        }
    }
    // Read unlocked: another thread may read the same one meanwhile, which costs only time.
    ColorProfile profile = read();
    const std::lock_guard lock(m_mutex);
    m_entries.prepend({digest, profile});
    if (m_entries.size() > kKept)
        m_entries.removeLast();
    return profile;
}

KeptProfiles &KeptProfiles::shared()
{
    static KeptProfiles kept;
    return kept;
}

} // namespace lupora
