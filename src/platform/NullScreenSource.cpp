// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NullScreenSource.h"

namespace lupora {

bool NullScreenSource::contentsChanged(const QRect &)
{
    const bool first = m_firstQuery;
    m_firstQuery = false;
    return first;
}

} // namespace lupora
