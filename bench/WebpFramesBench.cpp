// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening an animated WebP of many tiny frames: its frame list is read in one pass, so the time
// for each frame stays the same from ten thousand frames to a million (asked of libwebp's
// demuxer frame by frame it grew with their count: a million never finished). Beside it, one
// copy of the same file's bytes, the least any reader of the whole list does.
#include "codecs/WebpDecoder.h"
#include "codecs/WebpWriters.h"

#include <QMap>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace lupora;

// An animation of three 8 x 6 frames repeated to at least `frames` frames, made once a count.
const QByteArray &fileOf(int frames)
{
    static QMap<int, QByteArray> made;
    if (!made.contains(frames)) {
        QList<testing::WebpFrameSpec> three;
        for (QRgb colour : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}) {
            QImage frame(8, 6, QImage::Format_ARGB32);
            frame.fill(colour);
            three.append({frame, 40});
        }
        made.insert(frames,
                    testing::withWebpFrameCount(testing::writeAnimatedWebp(three, 0), frames));
    }
    return made[frames];
}

void CopyAnimatedWebp(benchmark::State &state)
{
    const QByteArray &file = fileOf(int(state.range(0)));
    QByteArray copy(file.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(copy.data(), file.constData(), size_t(file.size()));
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["file_MB"] = double(file.size()) / (1024.0 * 1024.0);
}

void OpenAnimatedWebp(benchmark::State &state)
{
    const QByteArray &file = fileOf(int(state.range(0)));
    int frames = 0;
    for (auto _ : state) {
        const DecodedPicture picture = decodeWebp(file);
        frames = picture.animation ? picture.animation->frameCount() : 0;
        benchmark::DoNotOptimize(picture.image.constBits());
    }
    state.counters["frames"] = frames;
    state.counters["ns_per_frame"] =
        benchmark::Counter(double(frames) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(CopyAnimatedWebp)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAnimatedWebp)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
