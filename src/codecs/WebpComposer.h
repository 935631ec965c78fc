// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/Animation.h"
#include "codecs/WebpAnimation.h"
#include "codecs/WebpFrames.h"

#include <QImage>

namespace lupora {

// Plays an animated WebP file through libwebp's animation decoder, which composes each frame
// on the one before: asking for frame n + 1 after frame n decodes one frame; asking for an
// earlier frame starts again from frame 0. The animation must outlive the composer.
class WebpComposer : public AnimationComposer
{
public:
    explicit WebpComposer(const WebpAnimation &animation);

    // The canvas showing frame `n` (clamped to the frames there are), drawn on plain white and
    // converted by the animation's colour profile.
    const QImage &compose(int n) override;

private:
    const WebpAnimation &m_animation;
    WebpFrames m_frames;
    QImage m_picture;
    int m_shown = -1; // the frame m_picture shows
};

} // namespace lupora
