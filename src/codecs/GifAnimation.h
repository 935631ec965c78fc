// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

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
    // The delay stored in the file, in milliseconds (10 x the file's hundredths of a second).
    int delayMs = 0;
};

// Every frame of a GIF file that fits the memory budget, with the file's timing and loop setting.
struct GifAnimation
{
    QSize screenSize;
    QList<GifFrame> frames;
    // The NETSCAPE2.0 loop count: 0 = loop for ever, n = play n more times after the first;
    // nothing when the file has no loop extension (then it plays once).
    std::optional<int> loopCount;
    // True when frames were dropped because they did not fit the memory budget or could not be
    // decoded.
    bool truncated = false;
};

} // namespace lupora
