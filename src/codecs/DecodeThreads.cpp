// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/DecodeThreads.h"

#include <algorithm>

namespace lupora {

DecodeThreads::DecodeThreads(int maxThreads) : m_pool(new QThreadPool)
{
    m_pool->setMaxThreadCount(std::max(1, maxThreads));
}

DecodeThreads::~DecodeThreads()
{
    m_pool->clear(); // what has not begun is not wanted any more
    if (m_pool->waitForDone(kFinishWaitMs))
        delete m_pool;
}

} // namespace lupora
