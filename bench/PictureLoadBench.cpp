// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the event loop stalls while a 6000 x 4000 JPEG loads: through the picture store,
// which decodes on a worker, beside a decode on the GUI thread itself in the same run. The
// stall is the longest gap between the ticks of a 1 ms timer on the GUI thread while the
// picture loads, reported as longest_stall_ms.
#include "BenchApplication.h"
#include "BenchPictures.h"
#include "codecs/PictureDecoder.h"
#include "codecs/PictureWriters.h"
#include "pictures/PictureStore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

namespace {

using namespace lupora;

struct PhotoFile
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("photo.jpg"));

    PhotoFile()
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(testing::writeJpeg(bench::texturedPicture(QSize(6000, 4000)),
                                          testing::JpegKind::Baseline, 90));
    }
};

const QString &photo()
{
    static const PhotoFile made;
    return made.path;
}

// Runs the event loop from `start` until `finish` is called, and gives the longest time the
// loop went without serving a 1 ms timer, in milliseconds.
double longestStallMs(const std::function<void(const std::function<void()> &finish)> &start)
{
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    clock.start();
    ticks.start();
    QTimer::singleShot(0, [&] { start([&loop] { loop.quit(); }); });
    loop.exec();
    longest = std::max(longest, clock.nsecsElapsed() - lastTick);
    return double(longest) / 1e6;
}

void LoadThroughStore(benchmark::State &state)
{
    lupora::bench::ensureCoreApplication(); // the store delivers through the event loop
    const QString &path = photo();
    double stall = 0;
    for (auto _ : state) {
        PictureStore store; // a fresh one holds nothing: every round decodes
        stall = std::max(stall, longestStallMs([&](const std::function<void()> &finish) {
                             store.request(path, [finish](const StoredPicture &picture) {
                                 if (picture.complete)
                                     finish();
                             });
                         }));
    }
    state.counters["longest_stall_ms"] = stall;
}
BENCHMARK(LoadThroughStore)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void LoadOnGuiThread(benchmark::State &state)
{
    lupora::bench::ensureCoreApplication(); // the store delivers through the event loop
    const QString &path = photo();
    double stall = 0;
    for (auto _ : state) {
        stall = std::max(stall, longestStallMs([&](const std::function<void()> &finish) {
                             benchmark::DoNotOptimize(decodePictureFile(path).image.constBits());
                             finish();
                         }));
    }
    state.counters["longest_stall_ms"] = stall;
}
BENCHMARK(LoadOnGuiThread)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
