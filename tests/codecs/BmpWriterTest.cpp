// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/BmpWriter.h"

#include "codecs/FullDevice.h"
#include "graphics/ZoomedPicture.h"
#include "support/TestPictures.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

namespace lupora {

using testing::FullDevice;
using testing::numberedPicture;

namespace {

// Reads the T stored little-endian at a byte offset, whatever the alignment. Nothing checks the
// bounds, so callers first assert the size of the array.
template<class T> T field(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Uses EXPECT, since ASSERT needs a void function. After a failed write the caller still gets the
// bytes that reached the buffer.
QByteArray written(const QImage &picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    EXPECT_TRUE(WriteBmp24(buffer, picture, &error)) << error.toStdString();
    return buffer.data();
}

TEST(BmpWriter, writes24BitRowsBottomUpPaddedToFourBytes)
{
    const QImage picture = numberedPicture(3, 2); // 9 bytes a row, padded to 12
    const QByteArray bmp = written(picture);
    // 54 bytes of headers and two rows of 12 make 78. The assertion stops the test here because
    // the lines below index fixed offsets.
    ASSERT_EQ(bmp.size(), 54 + 2 * 12);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(field<quint32>(bmp, 2), 78u);  // file size
    EXPECT_EQ(field<quint32>(bmp, 10), 54u); // pixel data offset
    EXPECT_EQ(field<qint32>(bmp, 18), 3);
    EXPECT_EQ(field<qint32>(bmp, 22), 2); // positive height: bottom-up
    EXPECT_EQ(field<quint16>(bmp, 28), 24);
    EXPECT_EQ(field<quint32>(bmp, 30), 0u); // uncompressed
    EXPECT_EQ(field<quint32>(bmp, 34), 24u);
    // The first row in the file is the picture's last, blue green red, then zero padding.
    const QRgb lastRowFirst = picture.pixel(0, 1);
    EXPECT_EQ(quint8(bmp[54]), qBlue(lastRowFirst));
    EXPECT_EQ(quint8(bmp[55]), qGreen(lastRowFirst));
    EXPECT_EQ(quint8(bmp[56]), qRed(lastRowFirst));
    // The first stored row starts at 54 and has 3 x 3 = 9 colour bytes, so its padding is bytes 63
    // to 65.
    EXPECT_EQ(bmp.mid(54 + 9, 3), QByteArray(3, '\0'));

    // QImage's == also compares the pixel format, hence the conversion before comparing.
    const QImage back = QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, picture);
}

TEST(BmpWriter, readsBackEveryRowWidthPadding)
{
    // Rows of 3, 6, 12, 15 and 21 bytes need 1, 2, 0, 1 and 3 bytes of padding, which covers the
    // four possible remainders.
    for (int width : {1, 2, 4, 5, 7}) {
        const QImage picture = numberedPicture(width, 3);
        const QImage back =
            QImage::fromData(written(picture), "BMP").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(back, picture) << "width " << width;
    }
}

TEST(BmpWriter, aZoomedPictureWrittenBandByBandEqualsTheWholeRendering)
{
    const QImage source = numberedPicture(1000, 600);
    const QSize zoomed = ZoomedSize(source.size(), 250); // 2500 x 1500: several bands
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QList<int> firstRows;
    QString error;
    ASSERT_TRUE(WriteBmp24(
        buffer, zoomed,
        [&](int firstRow, QImage &band) {
            // Records the order in which the writer asks for bands; the rendering itself starts at
            // the row it names.
            firstRows << firstRow;
            return RenderZoomedRows(source, 250, firstRow, band);
        },
        &error));
    EXPECT_GT(firstRows.size(), 1);
    EXPECT_EQ(firstRows.last(), 0); // from the bottom up
    const QImage back =
        QImage::fromData(buffer.data(), "BMP").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, RenderSourceImage(source, 250).image);
}

TEST(BmpWriter, refusesAPictureTooLargeForTheFormatAndNamesItsSize)
{
    // A row takes 26754 x 3 = 80262 bytes, padded to 80264; 26754 rows and 54 header bytes make
    // 2147383110, below 2147483648.
    EXPECT_TRUE(Bmp24SizeProblem(QSize(26754, 26754)).isEmpty()); // just under 2 GiB
    const QString problem = Bmp24SizeProblem(QSize(50000, 50000));
    EXPECT_TRUE(problem.contains(QStringLiteral("50000 x 50000"))) << problem.toStdString();

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Set by the row callback, so it shows whether the refusal came before a first band was
    // requested.
    bool asked = false;
    QString error;
    EXPECT_FALSE(WriteBmp24(
        buffer, QSize(50000, 50000), [&](int, QImage &) { return asked = true; }, &error));
    EXPECT_EQ(error, problem);
    EXPECT_FALSE(asked);
    // Not even a header may be left behind.
    EXPECT_TRUE(buffer.data().isEmpty());
}

TEST(BmpWriter, reportsADeviceThatRefusesAWrite)
{
    // 10 is less than the 54-byte header; the second value covers the header and 50 of the 100
    // rows of 12 bytes.
    for (qint64 room : {qint64(10), qint64(54 + 12 * 50)}) {
        FullDevice device(room);
        QString error;
        EXPECT_FALSE(WriteBmp24(device, numberedPicture(4, 100), &error)) << "room " << room;
        EXPECT_TRUE(error.contains(QStringLiteral("No space left on device")));
    }
}

TEST(BmpWriter, anEmptyPictureIsAnEmptyBitmap)
{
    // A null picture is written successfully, as headers with zero width and height and no rows.
    const QByteArray bmp = written(QImage());
    ASSERT_EQ(bmp.size(), 54);
    EXPECT_EQ(field<qint32>(bmp, 18), 0);
    EXPECT_EQ(field<qint32>(bmp, 22), 0);
    EXPECT_EQ(field<quint16>(bmp, 28), 24);
}

} // namespace
} // namespace lupora
