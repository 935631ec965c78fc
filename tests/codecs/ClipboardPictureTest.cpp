// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/ClipboardPicture.h"

#include "codecs/AvifWriter.h"
#include "codecs/CodecTestHelpers.h"
#include "codecs/HeicWriter.h"
#include "codecs/JxlWriter.h"
#include "codecs/PictureProblems.h"
#include "codecs/PictureWriters.h"
#include "codecs/TiffWriter.h"
#include "codecs/WebpWriters.h"

#include <QImageReader>
#include <QMimeData>

#include <gtest/gtest.h>

#include <iostream>
#include <png.h>
#include <tiffio.h>

namespace lupora {
namespace {

using namespace lupora::testing;

// What a paste makes of a clipboard offering `data`.
DecodedPicture pasted(const QMimeData &data, const DecodeOptions &options = {})
{
    // An empty type means that none of the offered formats can be pasted. The result is then a
    // default-made picture and no data is fetched. Otherwise only the chosen type's bytes are read
    // and decoded.
    const QString type = chosenClipboardType(data.formats());
    return type.isEmpty() ? DecodedPicture() : decodeClipboardData(type, data.data(type), options);
}

// 9000 x 9000 takes 324 MB as a working bitmap: more than Qt's default reader limit, so the
// clipboard's own image() gives nothing for it.
QByteArray largeGreyPng()
{
    PngSpec spec;
    spec.width = 9000;
    spec.height = 9000;
    spec.colourType = PNG_COLOR_TYPE_GRAY;
    // One byte a pixel with no padding between rows, 81,000,000 bytes in all, each the grey value
    // 200.
    spec.rows = QByteArray(qsizetype(9000) * 9000, char(200));
    spec.compression = 1;
    return writePng(spec);
}

TEST(ClipboardPicture, LargePictureIsPastedWhenItFitsTheBudgetAndRefusedWithItsSizeWhenNot)
{
    ASSERT_LT(QImageReader::allocationLimit(), 324) << "the case needs Qt's reader to refuse it";
    QMimeData data;
    data.setData(QStringLiteral("image/png"), largeGreyPng());
    DecodeOptions options;
    // 400 MiB is 419,430,400 bytes, above the 9000 x 9000 x 4 = 324,000,000 that the working
    // bitmap takes.
    options.maxBytes = qint64(400) * 1024 * 1024;
    const DecodedPicture fits = pasted(data, options);
    ASSERT_TRUE(fits.isComplete()) << fits.error.toStdString();
    EXPECT_EQ(fits.image.size(), QSize(9000, 9000));
    // The last pixel of the last row shows that the whole picture was decoded, with the single
    // grey sample spread to all three channels.
    EXPECT_EQ(fits.image.pixel(8999, 8999), qRgb(200, 200, 200));

    // 300 MiB is 314,572,800 bytes, just under the 324,000,000 needed, so the same file is now
    // refused.
    options.maxBytes = qint64(300) * 1024 * 1024;
    const DecodedPicture refused = pasted(data, options);
    EXPECT_TRUE(refused.isRefused());
    EXPECT_EQ(refused.error, pictureProblem::tooLarge(QSize(9000, 9000)));
}

TEST(ClipboardPicture, OurTypesLosslessFirstThenQtsReadersHeldToTheBudget)
{
    // The two pictures differ in colour, so the pasted pixel tells which type was decoded. The
    // JPEG is put in first, so taking the first offer would give blue.
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    QImage blue = red;
    blue.fill(qRgb(0, 0, 255));
    QMimeData both;
    both.setData(QStringLiteral("image/jpeg"), writeJpeg(blue, JpegKind::Baseline));
    both.setData(QStringLiteral("image/png"), writePng(red));
    EXPECT_EQ(pasted(both).image.pixel(0, 0), qRgb(255, 0, 0));

    // Neither of these types is a picture, so nothing is chosen.
    EXPECT_EQ(chosenClipboardType({QStringLiteral("text/plain"), QStringLiteral("TARGETS")}),
              QString());
    const QString pixmap = QStringLiteral("image/x-portable-pixmap");
    EXPECT_EQ(chosenClipboardType({QStringLiteral("text/plain"), pixmap}), pixmap);
    // The length counts 11 bytes of header and the 3 bytes of the one RGB pixel.
    const DecodedPicture small =
        decodeClipboardData(pixmap, QByteArray("P6\n1 1\n255\n\x10\x20\x30", 14));
    ASSERT_TRUE(small.isComplete()) << small.error.toStdString();
    EXPECT_EQ(small.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(small.image.pixel(0, 0), qRgb(0x10, 0x20, 0x30));

    // A header claiming more than the budget is refused before Qt allocates anything.
    DecodeOptions options;
    options.maxBytes = qint64(100) * 1024 * 1024;
    // The data ends after the header, so the size in the refusal can come only from there. At 4
    // bytes a pixel it would need 324,000,000 bytes against a budget of 104,857,600.
    const DecodedPicture huge =
        decodeClipboardData(pixmap, QByteArray("P6\n9000 9000\n255\n"), options);
    EXPECT_TRUE(huge.isRefused());
    EXPECT_EQ(huge.error, pictureProblem::tooLarge(QSize(9000, 9000)));
}

TEST(ClipboardPicture, NewerFormatsArePastedWhenAProgramOffersOnlyThem)
{
    const QImage picture = gradientPicture(16, 12);
    TiffPage tiff;
    tiff.width = picture.width();
    tiff.height = picture.height();
    tiff.samples = rgbSamples(picture, 8);
    // LZW loses nothing, which is why the TIFF case below can ask for a tolerance of 0.
    tiff.compression = COMPRESSION_LZW;
    struct Case
    {
        const char *type;
        QByteArray bytes;
        int tolerance; // per channel: 0 for lossless content
    };
    // Encoded once and offered under both the HEIC and the HEIF type.
    const QByteArray heic = writeHeic(picture);
    const Case cases[] = {
        {"image/webp", writeWebp(picture, true), 0},
        {"image/avif", writeAvif({.picture = picture, .iccProfile = {}}), 0},
        {"image/jxl", writeJxl({.picture = picture, .iccProfile = {}}), 0},
        {"image/tiff", writeTiff({tiff}), 0},
        // HEVC is lossy (4:2:0 on a picture this small), and libheif may lack its encoder.
        {"image/heic", heic, 16},
        {"image/heif", heic, 16},
    };
    for (const Case &c : cases) {
        if (c.bytes.isEmpty()) {
            std::cout << "no encoder here for " << c.type << '\n';
            continue;
        }
        QMimeData data;
        data.setData(QString::fromLatin1(c.type), c.bytes);
        // Checked before pasting, since an unrecognised type would make pasted() return a
        // default-made picture with no hint of the cause.
        ASSERT_EQ(chosenClipboardType(data.formats()), QString::fromLatin1(c.type));
        const DecodedPicture decoded = pasted(data);
        ASSERT_TRUE(decoded.isComplete()) << c.type << ": " << decoded.error.toStdString();
        // The sizes must agree before the comparison, which walks the first picture's pixels and
        // reads the second at the same coordinates.
        ASSERT_EQ(decoded.image.size(), picture.size()) << c.type;
        EXPECT_LE(maxChannelDifference(decoded.image, picture), c.tolerance) << c.type;
    }
}

} // namespace
} // namespace lupora
