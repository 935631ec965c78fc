// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/WebpAnimation.h"

#include "codecs/WebpComposer.h"

namespace lupora {

std::unique_ptr<AnimationComposer> WebpAnimation::newComposer() const
{
    return std::make_unique<WebpComposer>(*this);
}

} // namespace lupora
