// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// WebP test pictures, written with libwebp's own encoders.

#include <QByteArray>
#include <QImage>
#include <QList>

namespace lupora::testing {

// `image` (its alpha kept when it has one) as a still WebP file; lossy at `quality`.
QByteArray writeWebp(const QImage &image, bool lossless, int quality = 90);

// `webp` (a still picture) with `profile` as its ICCP chunk.
QByteArray withWebpIccProfile(const QByteArray &webp, const QByteArray &profile);

struct WebpFrameSpec
{
    QImage image; // the whole canvas as it should look while this frame shows
    int durationMs = 100;
};

// An animated lossless WebP file of `frames` (each the canvas's size); the encoder stores only
// what changes from frame to frame, so the decoder has to blend and dispose. `loopCount` as the
// file stores it: 0 = for ever, n = n plays in all.
QByteArray writeAnimatedWebp(const QList<WebpFrameSpec> &frames, int loopCount);

// `webp` with every frame's stored duration set to `durationMs`.
QByteArray withWebpDurations(QByteArray webp, int durationMs);

// `webp` with its ANMF frames repeated until it holds at least `frameCount` frames.
QByteArray withWebpFrameCount(const QByteArray &webp, int frameCount);

} // namespace lupora::testing
