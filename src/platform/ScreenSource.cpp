// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenSource.h"

namespace lupora {

ScreenSource::~ScreenSource() = default;

bool ScreenSource::wakeOnActivity(std::function<void()>)
{
    return false;
}

FramePresenter *ScreenSource::framePresenter()
{
    return nullptr;
}

} // namespace lupora
