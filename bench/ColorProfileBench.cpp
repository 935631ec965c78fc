// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding a 12-megapixel photo-sized JPEG and PNG that carry a Display P3 profile, with the
// conversion to sRGB and without it (the stored numbers), side by side: the conversion should
// cost at most half the decode again. The files are made once, in memory, at the first
// benchmark.
#include "BenchPictures.h"
#include "codecs/ColorProfile.h"
#include "codecs/PictureDecoder.h"
#include "codecs/PictureWriters.h"

#include <QColorSpace>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <jpeglib.h>
#include <zlib.h>

namespace {

using namespace lupora;
using lupora::bench::texturedPicture;

struct ProfiledFiles
{
    QByteArray jpeg;
    QByteArray png;

    ProfiledFiles()
    {
        const QImage picture = texturedPicture(QSize(4000, 3000));
        const QByteArray profile = QColorSpace(QColorSpace::DisplayP3).iccProfile();
        jpeg = testing::writeJpeg(picture, testing::JpegKind::Baseline, 90);
        for (const QByteArray &segment : testing::jpegIccSegments(profile))
            jpeg = testing::withJpegSegment(jpeg, JPEG_APP0 + 2, segment);
        uLongf size = compressBound(uLong(profile.size()));
        QByteArray compressed(qsizetype(size), '\0');
        compress(reinterpret_cast<Bytef *>(compressed.data()), &size,
                 reinterpret_cast<const Bytef *>(profile.constData()), uLong(profile.size()));
        compressed.resize(qsizetype(size));
        png = testing::withPngChunksAfterHeader(
            testing::writePng(picture),
            testing::pngChunk("iCCP", QByteArray("P3\0\0", 4) + compressed));
    }
};

const ProfiledFiles &files()
{
    static const ProfiledFiles made;
    return made;
}

void Decode(benchmark::State &state, const QByteArray &file, bool useColorProfiles)
{
    DecodeOptions options;
    options.useColorProfiles = useColorProfiles;
    QString converted;
    for (auto _ : state) {
        const DecodedPicture picture = decodePictureData(file, options);
        converted = picture.profileText;
        benchmark::DoNotOptimize(picture.image.constBits());
    }
    state.SetLabel(converted.isEmpty() ? "stored numbers" : converted.toStdString());
}

void DecodeProfiledJpegStored(benchmark::State &state)
{
    Decode(state, files().jpeg, false);
}
void DecodeProfiledJpegToSrgb(benchmark::State &state)
{
    Decode(state, files().jpeg, true);
}
void DecodeProfiledPngStored(benchmark::State &state)
{
    Decode(state, files().png, false);
}
void DecodeProfiledPngToSrgb(benchmark::State &state)
{
    Decode(state, files().png, true);
}

// The conversion alone, in place over the decoded photo, for telling its cost from the decode's.
void ConvertDecodedPictureToSrgb(benchmark::State &state)
{
    const ColorProfile profile =
        ColorProfile::fromIcc(QColorSpace(QColorSpace::DisplayP3).iccProfile());
    QImage picture = texturedPicture(QSize(4000, 3000));
    for (auto _ : state) {
        profile.convertToSrgb(picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

BENCHMARK(ConvertDecodedPictureToSrgb)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeProfiledJpegStored)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeProfiledJpegToSrgb)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeProfiledPngStored)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeProfiledPngToSrgb)->Unit(benchmark::kMillisecond);

} // namespace
