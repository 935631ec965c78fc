// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NullScreenSource.h"

#include "platform/PixelCopy.h"

namespace lupora {

const QImage &NullScreenSource::grab(const QRect &area)
{
    resetToBlack(m_black, area.size());
    return m_black;
}

bool NullScreenSource::contentsChanged(const QRect &)
{
    const bool first = m_firstQuery;
    m_firstQuery = false;
    return first;
}

} // namespace lupora
