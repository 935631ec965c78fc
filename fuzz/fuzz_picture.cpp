// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Arbitrary bytes as a file of one picture format (LUPORA_FUZZ_FORMAT, the format's id), decoded
// from memory by that format's decoder whatever the bytes' signature: whole, reduced where the
// format decodes reduced, and played through where it animates.
#include "codecs/AnimationPlayback.h"
#include "codecs/PictureDecoder.h"
#include "codecs/PictureFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const lupora::PictureFormat &formatUnderTest()
{
    static const lupora::PictureFormat *format =
        lupora::pictureFormat(QLatin1StringView(LUPORA_FUZZ_FORMAT));
    if (format == nullptr)
        std::abort(); // a fuzz target for a format the table does not hold
    return *format;
}

void play(const lupora::Animation &animation)
{
    // A few frames through, then back once: the composer's restore and restart paths.
    const std::unique_ptr<lupora::AnimationComposer> composer = animation.newComposer();
    lupora::AnimationPlayback playback(animation);
    for (int step = 0; step < 16 && playback.advance(); ++step)
        composer->compose(playback.frameIndex());
    composer->compose(0);
    composer->compose(animation.frameCount() - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const lupora::PictureFormat &format = formatUnderTest();
    lupora::DecodeOptions options;
    // Smaller than the program's limit, so that a hostile header stays inside the fuzzer's
    // memory limit while every path still runs.
    options.maxBytes = 16 * 1024 * 1024;
    const lupora::DecodedPicture picture = lupora::decodePicture(bytes, format, options);
    if (picture.animation)
        play(*picture.animation);
    if (format.decodesReduced) {
        options.minHeight = 16; // the reduced decode of thumbnails and first pictures
        lupora::decodePicture(bytes, format, options);
    }
    return 0;
}
