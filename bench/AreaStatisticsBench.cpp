// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of a 4000 x 4000 area of a photo-like still picture, beside a plain pass over
// the same pixels (the sum of their channels): the ratio of the two is what the statistics cost
// beyond reading the area once.
#include "BenchPictures.h"
#include "color/AreaStatistics.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

const QImage &picture()
{
    static const QImage photo = lupora::bench::texturedPicture(QSize(4000, 4000));
    return photo;
}

void AreaPlainPass(benchmark::State &state)
{
    const QImage &photo = picture();
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (int y = 0; y < photo.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(photo.constScanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                sum += qRed(row[x]) + qGreen(row[x]) + qBlue(row[x]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * photo.sizeInBytes());
}

void AreaStatistics(benchmark::State &state)
{
    const QImage &photo = picture();
    for (auto _ : state)
        benchmark::DoNotOptimize(lupora::measureArea(photo, photo.rect()));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * photo.sizeInBytes());
}

BENCHMARK(AreaPlainPass)->Unit(benchmark::kMillisecond);
BENCHMARK(AreaStatistics)->Unit(benchmark::kMillisecond);

} // namespace
