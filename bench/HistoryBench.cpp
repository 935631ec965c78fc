// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history's thumbnails: adding a 24-megapixel JPEG as the program does (full decode for the
// view, the thumbnail file, the first decode for drawing the list), rebuilding a saved history of
// 100 such pictures at start-up (on the calling thread, and on two workers as a background step
// would), and drawing 500 list entries from the cache. Baseline: decoding the same JPEG whole.
#include "codecs/PictureDecoder.h"
#include "codecs/PictureWriters.h"
#include "graphics/NearestStretcher.h"
#include "history/ThumbnailCache.h"
#include "history/ThumbnailFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace lupora;

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kSavedEntries = 100;
constexpr int kListEntries = 500;

// Gradients, a fine pattern and noise: the texture of a camera picture, not a flat colour that
// compresses to nothing.
QImage photoLikePicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    unsigned int seed = 7;
    for (int y = 0; y < kHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1103515245U + 12345U;
            const int noise = int(seed >> 27);
            line[x] = qRgb((x * 255 / kWidth + noise) & 255, (y * 255 / kHeight + (x & 15)) & 255,
                           (((x / 50 + y / 50) % 2) * 80 + noise * 3) & 255);
        }
    }
    return image;
}

// One JPEG on disk, listed under 100 names (hard links), as a saved history of 100 photos.
struct SavedHistory
{
    QTemporaryDir dir;
    QString jpeg;
    std::vector<QString> entries;

    SavedHistory()
    {
        jpeg = dir.filePath(QStringLiteral("photo.jpg"));
        QFile file(jpeg);
        if (file.open(QIODevice::WriteOnly))
            file.write(testing::writeJpeg(photoLikePicture(), testing::JpegKind::Baseline, 90));
        file.close();
        for (int i = 0; i < kSavedEntries; ++i) {
            const QString name = dir.filePath(QStringLiteral("photo-%1.jpg").arg(i));
            if (::link(QFile::encodeName(jpeg).constData(), QFile::encodeName(name).constData()) ==
                0)
                entries.push_back(name);
        }
    }

    QString base() const { return dir.filePath(QStringLiteral("thumbnails")); }
};

const SavedHistory &saved()
{
    static const SavedHistory history;
    return history;
}

void DecodeJpegWhole(benchmark::State &state)
{
    saved(); // the files are made once, outside every timed loop
    for (auto _ : state) {
        const DecodedPicture picture = decodePictureFile(saved().jpeg);
        benchmark::DoNotOptimize(picture.image.constBits());
    }
}

// What opening one photo costs the history besides showing it: the full decode the view needs,
// the thumbnail file, and the first decode of that file when the new entry is painted.
void AddToHistory24Megapixels(benchmark::State &state)
{
    saved();
    for (auto _ : state) {
        ThumbnailFiles files{SharedThumbnails(saved().base())};
        const DecodedPicture picture = decodePictureFile(saved().jpeg);
        if (files.MakeThumbnail(picture.image, saved().jpeg).error)
            state.SkipWithError("no thumbnail");
        ThumbnailCache cache(files);
        benchmark::DoNotOptimize(cache.thumbnailFor(saved().jpeg).constBits());
    }
}

// The history part alone once the picture is decoded: thumbnail file plus first list decode.
void AddToHistoryThumbnailOnly(benchmark::State &state)
{
    const DecodedPicture picture = decodePictureFile(saved().jpeg);
    for (auto _ : state) {
        ThumbnailFiles files{SharedThumbnails(saved().base())};
        if (files.MakeThumbnail(picture.image, saved().jpeg).error)
            state.SkipWithError("no thumbnail");
        ThumbnailCache cache(files);
        benchmark::DoNotOptimize(cache.thumbnailFor(saved().jpeg).constBits());
    }
}

// One entry of a rebuild: the reduced decode and the thumbnail file.
void RebuildOneEntry(benchmark::State &state)
{
    saved();
    QSize decoded;
    for (auto _ : state) {
        ThumbnailFiles files{SharedThumbnails(saved().base())};
        const ThumbnailSource source = LoadImageForThumbnail(saved().jpeg);
        decoded = source.image.size();
        if (files.MakeThumbnail(source.image, saved().jpeg, source.pictureSize).error)
            state.SkipWithError("no thumbnail");
    }
    state.counters["decoded_w"] = decoded.width();
    state.counters["decoded_h"] = decoded.height();
}

// Start-up with a saved history of 100 photos, each made into its thumbnail on this thread.
void RebuildHistory100(benchmark::State &state)
{
    saved();
    for (auto _ : state) {
        ThumbnailFiles files{SharedThumbnails(saved().base())};
        for (const QString &path : saved().entries) {
            const ThumbnailSource source = LoadImageForThumbnail(path);
            if (files.MakeThumbnail(source.image, path, source.pictureSize).error)
                state.SkipWithError("no thumbnail");
        }
        benchmark::DoNotOptimize(files.lines().data());
    }
    state.counters["entries"] = double(saved().entries.size());
}

// The same on `workers` threads, as a background step while the window shows: workers make the
// files, the owning thread lists them.
void RebuildHistory100Workers(benchmark::State &state)
{
    const int workers = int(state.range(0));
    saved();
    for (auto _ : state) {
        ThumbnailFiles files{SharedThumbnails(saved().base())};
        std::vector<ThumbnailOutcome> outcomes(saved().entries.size());
        std::atomic<size_t> next{0};
        std::vector<std::thread> threads;
        for (int w = 0; w < workers; ++w)
            threads.emplace_back([&] {
                for (size_t i = next++; i < outcomes.size(); i = next++) {
                    const ThumbnailSource source = LoadImageForThumbnail(saved().entries[i]);
                    outcomes[i] = WriteThumbnailFile(source.image, source.pictureSize,
                                                     saved().entries[i], files.shared());
                }
            });
        for (std::thread &thread : threads)
            thread.join();
        for (size_t i = 0; i < outcomes.size(); ++i)
            files.add(saved().entries[i], outcomes[i].thumbnailPath);
        benchmark::DoNotOptimize(files.lines().data());
    }
}

// Painting 500 list entries whose thumbnails are cached: a lookup (with the file's status) and
// the stretch into a medium entry's box, no decode.
void DrawCached500(benchmark::State &state)
{
    ThumbnailFiles files{SharedThumbnails(saved().base())};
    const DecodedPicture picture = decodePictureFile(saved().jpeg);
    if (files.MakeThumbnail(picture.image, saved().jpeg).error)
        state.SkipWithError("no thumbnail");
    const QString thumbnail = files.ThumbnailFileFor(saved().jpeg);
    std::vector<QString> entries;
    for (int i = 0; i < kListEntries; ++i) {
        entries.push_back(QStringLiteral("/pictures/photo-%1.jpg").arg(i));
        files.add(entries.back(), thumbnail);
    }
    ThumbnailCache cache(files);
    for (const QString &entry : entries)
        cache.thumbnailFor(entry);
    const int decodesBefore = cache.decodeCount();
    QImage item(109, 62, QImage::Format_RGB32);
    NearestStretcher stretcher;
    for (auto _ : state) {
        for (const QString &entry : entries) {
            const QImage image = cache.thumbnailFor(entry);
            stretcher.stretch(image, QRect(QPoint(0, 0), image.size()), item, QRect(10, 0, 93, 62));
        }
        benchmark::DoNotOptimize(item.constBits());
    }
    if (cache.decodeCount() != decodesBefore)
        state.SkipWithError("decoded while drawing");
    state.counters["held_MB"] = double(cache.heldBytes()) / (1024.0 * 1024.0);
}

BENCHMARK(DecodeJpegWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(AddToHistory24Megapixels)->Unit(benchmark::kMillisecond);
BENCHMARK(AddToHistoryThumbnailOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildOneEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildHistory100)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RebuildHistory100Workers)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(DrawCached500)->Unit(benchmark::kMillisecond);

} // namespace
