// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A saved history of 100 pictures of 2000 x 1500 (half PNG, half JPEG) rebuilt as at start-up:
// the time until every entry's thumbnail is there to draw. Cold: the shared thumbnail cache is
// empty, so every picture is decoded and its thumbnails written. Warm: a second start, which
// reads the thumbnails the first one wrote. Baseline: decoding one PNG and one JPEG whole.
#include "BenchApplication.h"
#include "BenchPictures.h"
#include "codecs/PictureDecoder.h"
#include "codecs/PictureWriters.h"
#include "history/PictureHistory.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <unistd.h>

namespace {

using namespace lupora;

constexpr QSize kPictureSize(2000, 1500);
constexpr int kEntries = 100;

// One PNG and one JPEG on disk, each listed under 50 names (hard links): the decode costs what
// 100 files cost, and each name has thumbnails of its own.
struct SavedHistory
{
    QTemporaryDir dir;
    QString png;
    QString jpeg;
    QStringList entryTexts;

    SavedHistory()
    {
        const QImage picture = bench::texturedPicture(kPictureSize);
        png = write(QStringLiteral("picture.png"), testing::writePng(picture));
        jpeg = write(QStringLiteral("picture.jpg"),
                     testing::writeJpeg(picture, testing::JpegKind::Baseline, 90));
        for (int i = 0; i < kEntries; ++i) {
            const QString &source = i % 2 ? jpeg : png;
            const QString name =
                dir.filePath(QStringLiteral("entry-%1.%2")
                                 .arg(i)
                                 .arg(i % 2 ? QStringLiteral("jpg") : QStringLiteral("png")));
            if (::link(QFile::encodeName(source).constData(),
                       QFile::encodeName(name).constData()) == 0)
                entryTexts << PictureHistory::entryText(name);
        }
        // The history's temporary folder and the shared thumbnails go here, not to the user's.
        qputenv("XDG_CACHE_HOME", cache().toUtf8());
    }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    QString cache() const { return dir.filePath(QStringLiteral("cache")); }
    void emptyThumbnails() const
    {
        QDir(cache() + QStringLiteral("/thumbnails")).removeRecursively();
    }
};

const SavedHistory &saved()
{
    static const SavedHistory history;
    return history;
}

// The CPU time of every thread of the process so far, in milliseconds: on a machine shared with
// other work, the figure that says what the wall time would be on an idle one.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Rebuilds the saved history as the window does at start and runs the event loop until every
// entry's thumbnail is made; gives the thumbnail decodes of the picture files.
int rebuildUntilAllDrawn()
{
    PictureHistory history;
    history.restoreEntries(saved().entryTexts);
    int made = 0;
    QEventLoop loop;
    QObject::connect(&history, &PictureHistory::entryChanged, [&] {
        if (++made == history.count())
            loop.quit();
    });
    history.rebuild(true, 100);
    QTimer::singleShot(60 * 1000, &loop, &QEventLoop::quit); // never hang a benchmark
    loop.exec();
    if (made != history.count())
        return -1;
    for (const QString &path : history.paths())
        benchmark::DoNotOptimize(history.thumbnailToDraw(path));
    return history.thumbnailDecodeCount();
}

// Starts the saved history again at each iteration until every thumbnail is drawn; with
// `emptyCacheFirst` every start is a first one.
void measureStarts(benchmark::State &state, bool emptyCacheFirst)
{
    int decoded = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        if (emptyCacheFirst) {
            state.PauseTiming();
            saved().emptyThumbnails();
            state.ResumeTiming();
        }
        const double before = processCpuMs();
        decoded = rebuildUntilAllDrawn();
        cpuMs += processCpuMs() - before;
        if (decoded < 0)
            state.SkipWithError("not every thumbnail was made");
    }
    state.counters["entries"] = kEntries;
    state.counters["decoded"] = decoded;
    state.counters["all_threads_cpu_ms"] = cpuMs / double(state.iterations());
}

void ThumbnailsCold(benchmark::State &state)
{
    bench::ensureCoreApplication();
    saved();
    measureStarts(state, true);
}

void ThumbnailsWarm(benchmark::State &state)
{
    bench::ensureCoreApplication();
    saved();
    rebuildUntilAllDrawn(); // the first start, which fills the cache
    measureStarts(state, false);
}

// The baseline: one picture of each kind decoded whole on this thread.
void DecodePngAndJpegWhole(benchmark::State &state)
{
    saved();
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodePictureFile(saved().png).image.constBits());
        benchmark::DoNotOptimize(decodePictureFile(saved().jpeg).image.constBits());
    }
}

BENCHMARK(DecodePngAndJpegWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(ThumbnailsCold)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(ThumbnailsWarm)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
