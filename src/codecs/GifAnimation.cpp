// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/GifAnimation.h"

#include "codecs/GifComposer.h"

namespace lupora {

// Keeps frames and delays in lists that grow together, and makes composers that refer to this
// animation instead of copying it.
std::unique_ptr<AnimationComposer> GifAnimation::newComposer() const
{
    return std::make_unique<GifComposer>(*this);
}

void GifAnimation::append(GifFrame frame, int delayMs)
{
    frames.append(std::move(frame));
    delaysMs.append(delayMs);
}

} // namespace lupora
