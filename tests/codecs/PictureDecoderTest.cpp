// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/CodecTestHelpers.h"
#include "codecs/PictureWriters.h"

#include "codecs/BmpDecoder.h"
#include "codecs/PictureDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lupora {
namespace {

using namespace lupora::testing;

QString writeFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray bmpOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

TEST(DecodePictureFile, ContentDecidesTheDecoderWhateverTheName)
{
    const QImage source = gradientPicture(16, 8);
    QTemporaryDir dir;
    const struct
    {
        const char *name;
        QByteArray bytes;
        PictureFormat format;
    } cases[] = {
        {"picture.bmp.jpg", writeJpeg(source, JpegKind::Baseline), PictureFormat::Jpeg},
        {"saved-as.jpg", writePng(source), PictureFormat::Png},
        {"OLD.GIF.png", bmpOf(source), PictureFormat::Bmp},
        {"no-extension", writePng(source), PictureFormat::Png},
    };
    for (const auto &c : cases) {
        const DecodedPicture picture = decodePictureFile(writeFile(dir, c.name, c.bytes));
        EXPECT_TRUE(picture.isComplete()) << c.name << ": " << picture.error.toStdString();
        EXPECT_EQ(picture.format, c.format) << c.name;
        EXPECT_EQ(picture.image.size(), QSize(16, 8)) << c.name;
    }
}

TEST(DecodePictureFile, UnreadableFilesGiveNoPictureAndAnError)
{
    QTemporaryDir dir;
    const struct
    {
        const char *name;
        QByteArray bytes;
        PictureFormat format; // by the name, since the content shows none
    } cases[] = {
        {"empty.png", QByteArray(), PictureFormat::Png},
        {"text.gif", QByteArray("hello"), PictureFormat::Gif},
        {"text.jpg", QByteArray("hello"), PictureFormat::Jpeg},
    };
    for (const auto &c : cases) {
        const DecodedPicture picture = decodePictureFile(writeFile(dir, c.name, c.bytes));
        EXPECT_TRUE(picture.image.isNull()) << c.name;
        EXPECT_FALSE(picture.error.isEmpty()) << c.name;
        EXPECT_EQ(picture.format, c.format) << c.name;
    }
    const DecodedPicture missing = decodePictureFile(dir.filePath(QStringLiteral("gone.bmp")));
    EXPECT_TRUE(missing.image.isNull());
    EXPECT_FALSE(missing.error.isEmpty());
}

TEST(BmpDecode, TrueColourAndPaletteBecomeOpaqueRgb32)
{
    const QImage source = gradientPicture(7, 5);
    const QImage indexed = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    for (const QImage &image : {source, indexed}) {
        const DecodedPicture picture = decodeBmp(bmpOf(image));
        ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
        EXPECT_EQ(picture.image.format(), QImage::Format_RGB32);
        EXPECT_EQ(picture.image, image.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(BmpHostile, NamedFilesGiveNoPictureAndAnError)
{
    QByteArray huge = bmpOf(gradientPicture(4, 4));
    const qint32 side = 100000;
    std::memcpy(huge.data() + 18, &side, 4);
    std::memcpy(huge.data() + 22, &side, 4);
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"zero_length", QByteArray()},
        {"signature_only", QByteArray("BM")},
        {"header_claims_100000_by_100000", huge},
    };
    for (const auto &c : cases) {
        const DecodedPicture picture = decodeBmp(c.bytes);
        EXPECT_TRUE(picture.image.isNull()) << c.name;
        EXPECT_FALSE(picture.error.isEmpty()) << c.name;
    }
}

} // namespace
} // namespace lupora
