// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QSize>

#include <memory>
#include <optional>

namespace lupora {

// Gives the frames of one animation as opaque Format_RGB32 pictures. Each format composes its
// frames its own way (a GIF draws each onto what the one before left), usually in order, so
// every player asks through a composer of its own.
class AnimationComposer
{
public:
    virtual ~AnimationComposer() = default;
    // The picture of frame `n` (clamped to the frames there are). The reference stays valid
    // until the next call.
    virtual const QImage &compose(int n) = 0;
};

// An animated picture, whatever its format: its size, each frame's delay and how often it
// plays. Frames are composed on demand rather than held as 32-bit pictures: a GIF stores a
// byte per pixel of only the area each frame changes, and a long animation held as whole
// 32-bit frames would cost many times the memory its file's frames do.
class Animation
{
public:
    virtual ~Animation() = default;

    int frameCount() const { return int(delaysMs.size()); }

    // A composer over this animation; it reads the animation, which must outlive it.
    virtual std::unique_ptr<AnimationComposer> newComposer() const = 0;

    QSize size;
    // Each frame's delay as the file stores it, in milliseconds.
    QList<int> delaysMs;
    // How many times it plays after the first: 0 = for ever; nothing = it plays once.
    std::optional<int> loopCount;
};

} // namespace lupora
