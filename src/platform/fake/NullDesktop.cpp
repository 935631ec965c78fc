// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fake/NullDesktop.h"

namespace lupora {

bool NullDesktop::contentsChanged(const QRect &)
{
    const bool first = m_firstQuery;
    m_firstQuery = false;
    return first;
}

} // namespace lupora
