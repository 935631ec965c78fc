// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/GifAnimation.h"

#include <QImage>

namespace lupora {

// Draws the frames of a GIF onto its logical screen in order, disposing of each earlier frame
// as it asks, and gives the screen as an opaque Format_RGB32 picture (what no frame covers is
// plain white). Asking for frame n + 1 after frame n draws one frame; asking for an earlier
// frame starts again from frame 0. The animation must outlive the composer.
class GifComposer : public AnimationComposer
{
public:
    explicit GifComposer(const GifAnimation &animation);

    // The logical screen showing frame `n` (clamped to the frames there are).
    const QImage &compose(int n) override;

    int frameCount() const;
    int currentFrame() const { return m_current; }

private:
    void reset();
    void drawFrame(int n);
    void dispose(int n);

    const GifAnimation &m_animation;
    QImage m_canvas;
    QImage m_saved; // the area under the current frame when it is to be restored afterwards
    int m_current = -1;
};

} // namespace lupora
