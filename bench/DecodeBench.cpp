// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding a 24-megapixel photo-sized JPEG and PNG, beside reading the same file whole into
// memory (the least any decoder must do), and the reduced JPEG decode of thumbnails. The files
// are made once, at the first benchmark, in a temporary folder. A decode's counters show the
// most memory it took above what the process held before (peak_MB) beside the picture it made
// (picture_MB). With LUPORA_DECODE_FILE set, DecodeGivenFile decodes that file the same way
// (bench/decode-vs-pil.sh times it beside another decoder).
#include "BenchPictures.h"
#include "PeakMemory.h"
#include "codecs/PictureDecoder.h"
#include "codecs/PictureWriters.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace lupora;
using lupora::bench::texturedPicture;

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Files
{
    QTemporaryDir dir;
    QString jpeg;
    QString png;

    Files()
    {
        const QImage picture = texturedPicture(QSize(kWidth, kHeight));
        jpeg = write(QStringLiteral("photo.jpg"),
                     testing::writeJpeg(picture, testing::JpegKind::Baseline, 90));
        png = write(QStringLiteral("photo.png"), testing::writePng(picture));
    }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }
};

const Files &files()
{
    static const Files made;
    return made;
}

void ReadFile(benchmark::State &state, const QString &path)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray data = file.readAll();
        bytes = data.size();
        benchmark::DoNotOptimize(data.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_MB"] = double(bytes) / (1024.0 * 1024.0);
}

void Decode(benchmark::State &state, const QString &path, int minHeight)
{
    DecodeOptions options;
    options.minHeight = minHeight;
    QSize size;
    qint64 pictureBytes = 0;
    const qint64 before = bench::residentMemoryBytes();
    bench::resetPeakMemory();
    for (auto _ : state) {
        const DecodedPicture picture = decodePictureFile(path, options);
        size = picture.image.size();
        pictureBytes = picture.image.sizeInBytes();
        benchmark::DoNotOptimize(picture.image.constBits());
    }
    constexpr double kMegabyte = 1024.0 * 1024.0;
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
    state.counters["picture_MB"] = double(pictureBytes) / kMegabyte;
    state.counters["peak_MB"] = double(bench::peakMemoryBytes() - before) / kMegabyte;
}

void ReadJpegFile(benchmark::State &state)
{
    ReadFile(state, files().jpeg);
}
void DecodeJpeg(benchmark::State &state)
{
    Decode(state, files().jpeg, 0);
}
void DecodeJpegEighth(benchmark::State &state)
{
    Decode(state, files().jpeg, kHeight / 8);
}
void ReadPngFile(benchmark::State &state)
{
    ReadFile(state, files().png);
}
void DecodePng(benchmark::State &state)
{
    Decode(state, files().png, 0);
}

BENCHMARK(ReadJpegFile)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeJpegEighth)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPngFile)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodePng)->Unit(benchmark::kMillisecond);

const bool givenFileRegistered = [] {
    const QString path = qEnvironmentVariable("LUPORA_DECODE_FILE");
    if (path.isEmpty())
        return false;
    benchmark::RegisterBenchmark("DecodeGivenFile", [path](benchmark::State &state) {
        Decode(state, path, 0);
    })->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
