// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PngWriter.h"

#include "codecs/FullDevice.h"
#include "codecs/SaveFormat.h"
#include "graphics/ZoomedPicture.h"
#include "support/TestPictures.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace lupora {

using testing::FullDevice;
using testing::numberedPicture;

namespace {

// Read back with Qt's own PNG reader, not with Lupora's decoder.
QImage readBack(const QByteArray &png)
{
    // QImage's == compares formats too, and Qt's reader picks a format to suit the file, so both
    // sides are brought to RGB32. A failed read stays a null image and does not match.
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

TEST(PngWriter, writesEveryPixelAsRgb)
{
    // At three bytes a pixel these rows are 3, 6, 9 and 21 bytes long, none a multiple of four, so
    // alignment padding taken for pixels would show up in the five rows.
    for (int width : {1, 2, 3, 7}) {
        const QImage picture = numberedPicture(width, 5);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString error;
        ASSERT_TRUE(WritePng(buffer, picture, &error)) << error.toStdString();
        EXPECT_TRUE(buffer.data().startsWith("\x89PNG"));
        EXPECT_EQ(readBack(buffer.data()), picture) << "width " << width;
    }
}

TEST(PngWriter, aZoomedPictureWrittenBandByBandEqualsTheWholeRendering)
{
    const QImage source = numberedPicture(1000, 600);
    const QSize zoomed = ZoomedSize(source.size(), 250); // 2500 x 1500: several bands
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QList<int> firstRows;
    QString error;
    ASSERT_TRUE(WritePng(
        buffer, zoomed,
        [&](int firstRow, QImage &band) {
            // Records where each band starts, so the test can tell afterwards that there were
            // several and that the first began at the top.
            firstRows << firstRow;
            return RenderZoomedRows(source, 250, firstRow, band);
        },
        &error));
    // With a single band the comparison below would say nothing about the seams between bands.
    EXPECT_GT(firstRows.size(), 1);
    EXPECT_EQ(firstRows.first(), 0); // from the top down
    EXPECT_EQ(readBack(buffer.data()), RenderSourceImage(source, 250).image);
}

TEST(PngWriter, reportsADeviceThatRefusesAWriteAndAnEmptyPicture)
{
    // As byte counts, 10 falls inside the first 33 bytes (signature and header chunk), while 200
    // lets these through, so the write fails at a later stage.
    for (qint64 room : {qint64(10), qint64(200)}) {
        FullDevice device(room);
        QString error;
        EXPECT_FALSE(WritePng(device, numberedPicture(40, 100), &error)) << "room " << room;
        EXPECT_TRUE(error.contains(QStringLiteral("No space left on device")))
            << error.toStdString();
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    // The device has room here, so the failure must come from the null picture.
    EXPECT_FALSE(WritePng(buffer, QImage(), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SaveFormat, theChosenFilterDecidesTheFormatAndTheExtension)
{
    const QStringList filters = saveDialogFilters();
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters.first(), QStringLiteral("Bitmaps (*.bmp)")); // the default
    EXPECT_EQ(saveFormatOfFilter(filters[0]), SaveFormat::Bmp);
    EXPECT_EQ(saveFormatOfFilter(filters[1]), SaveFormat::Png);
    EXPECT_EQ(saveFormatOfFilter(QString()), SaveFormat::Bmp);

    struct Case
    {
        const char *typed;
        SaveFormat format;
        const char *written;
    };
    // An extension that already fits the format is kept as typed, whatever its case. Otherwise the
    // new one is added, not swapped in: view.bmp saved as PNG becomes view.bmp.png, and the dot in
    // my.view does not count as an extension.
    for (const Case &c : {Case{"/t/view", SaveFormat::Png, "/t/view.png"},
                          Case{"/t/view.PNG", SaveFormat::Png, "/t/view.PNG"},
                          Case{"/t/view.bmp", SaveFormat::Png, "/t/view.bmp.png"},
                          Case{"/t/view.bmp", SaveFormat::Bmp, "/t/view.bmp"},
                          Case{"/t/my.view", SaveFormat::Bmp, "/t/my.view.bmp"}})
        EXPECT_EQ(pathWithExtension(QString::fromUtf8(c.typed), c.format),
                  QString::fromUtf8(c.written))
            << c.typed;
}

} // namespace
} // namespace lupora
