// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Arbitrary bytes as a GIF file, decoded from memory.
#include "codecs/GifComposer.h"
#include "codecs/GifPlayback.h"
#include "codecs/PictureDecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    lupora::DecodeOptions options;
    // Smaller than the program's limit, so that a hostile header stays inside the fuzzer's
    // memory limit while every path still runs.
    options.maxBytes = 16 * 1024 * 1024;
    const lupora::DecodedPicture picture = lupora::decodePicture(
        QByteArrayView(data, qsizetype(size)), lupora::PictureFormat::Gif, options);
    if (!picture.animation)
        return 0;
    // Play a few frames through, then go back once: the composer's restore and restart paths.
    lupora::GifComposer composer(picture.animation);
    lupora::GifPlayback playback(*picture.animation);
    for (int step = 0; step < 16 && playback.advance(); ++step)
        composer.compose(playback.frameIndex());
    composer.compose(0);
    composer.compose(composer.frameCount() - 1);
    return 0;
}
