// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/Animation.h"

#include <QImage>
#include <QList>
#include <QRect>

namespace lupora {

// What happens to a frame's area before the next frame is drawn.
enum class GifDisposal {
    Keep,       // leave it (also "unspecified")
    Background, // clear the frame's rectangle to the background (plain white here)
    Previous,   // put back what was there before this frame was drawn
};

struct GifFrame
{
    // Where the frame lies on the logical screen, already clipped to it (may be empty when the
    // frame lies wholly outside).
    QRect rect;
    // The frame's pixels (rect.size()), Format_Indexed8 with the frame's colour table (local,
    // else global); the transparent index, when there is one, has alpha 0 in that table.
    QImage pixels;
    GifDisposal disposal = GifDisposal::Keep;
};

// Every frame of a GIF file that fits the memory budget, as the file stores them. The size is
// the logical screen; the delays are 10 x the file's hundredths of a second; the loop count is
// the NETSCAPE2.0 extension's (nothing when the file has none). Frames are composed by
// GifComposer.
class GifAnimation : public Animation
{
public:
    std::unique_ptr<AnimationComposer> newComposer() const override;

    // Adds a frame with its stored delay.
    void append(GifFrame frame, int delayMs);

    QList<GifFrame> frames;
    // True when frames were dropped because they did not fit the memory budget or could not be
    // decoded.
    bool truncated = false;
};

} // namespace lupora
