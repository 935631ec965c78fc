// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/Animation.h"
#include "codecs/ColorProfile.h"

#include <QByteArray>

namespace lupora {

// An animated WebP file. It keeps the file's bytes, not its frames: each composer decodes the
// frames again as it plays, since a WebP frame's compressed data is far smaller than the
// whole canvas that every decoded frame would take. Composed by WebpComposer.
class WebpAnimation : public Animation
{
public:
    std::unique_ptr<AnimationComposer> newComposer() const override;

    QByteArray file;
    // What converts each composed frame to sRGB, as the still picture is converted: the
    // file's ICC profile, or nothing when it has none or the stored numbers were asked for.
    ColorProfile profile;
};

} // namespace lupora
