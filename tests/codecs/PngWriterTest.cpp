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
    // QImage equality also compares the pixel format, so the picture read back is brought to RGB32
    // before any test compares it.
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

TEST(PngWriter, writesEveryPixelAsRgb)
{
    // At three bytes a pixel these widths give rows of 3, 6, 9 and 21 bytes, none a multiple of
    // four, so stepping through the output as if it had QImage's four-byte pixels or padded rows
    // would show.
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
    // The zoom is a percentage: 1000 * 250 / 100 = 2500 columns and 600 * 250 / 100 = 1500 rows.
    const QSize zoomed = ZoomedSize(source.size(), 250); // 2500 x 1500: several bands
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QList<int> firstRows;
    QString error;
    // This overload takes the final size and a callback that draws each band from `firstRow` down.
    // The callback notes each start row, so the checks below can tell how the picture was divided.
    ASSERT_TRUE(WritePng(
        buffer, zoomed,
        [&](int firstRow, QImage &band) {
            firstRows << firstRow;
            return RenderZoomedRows(source, 250, firstRow, band);
        },
        &error));
    // With a single band the comparison below would say nothing about the seams between bands.
    EXPECT_GT(firstRows.size(), 1);
    EXPECT_EQ(firstRows.first(), 0); // from the top down
    // A band drawn from the wrong start row would differ here from the picture rendered in one go.
    EXPECT_EQ(readBack(buffer.data()), RenderSourceImage(source, 250).image);
}

TEST(PngWriter, reportsADeviceThatRefusesAWriteAndAnEmptyPicture)
{
    // A PNG signature takes 8 bytes and the IHDR chunk 25 more, so 10 bytes run out inside the
    // header, while 200 get past it and the refusal comes later in the file.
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
    // The device takes writes here, so the failure can only come from the null picture. `error`
    // starts empty, which makes any text in it the writer's own.
    EXPECT_FALSE(WritePng(buffer, QImage(), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SaveFormat, eachDialogChoiceHasItsFormat)
{
    const QStringList filters = saveDialogFilters();
    // Asserted, not just expected, because the checks below index both entries.
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters.first(), QStringLiteral("Bitmaps (*.bmp)")); // the default
    EXPECT_EQ(saveFormatOfFilter(filters[0]), SaveFormat::Bmp);
    EXPECT_EQ(saveFormatOfFilter(filters[1]), SaveFormat::Png);
    EXPECT_EQ(saveFormatOfFilter(QString()), SaveFormat::Bmp);
    EXPECT_EQ(saveExtension(SaveFormat::Bmp), QStringLiteral("bmp"));
    EXPECT_EQ(saveExtension(SaveFormat::Png), QStringLiteral("png"));
}

struct SaveTargetCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    const char *typed;
    SaveFormat chosen;
    const char *written;
    SaveFormat format;
};

class SaveTargetOfTypedName : public ::testing::TestWithParam<SaveTargetCase>
{
};

// `typed` and `chosen` go in; `written` and `format` must come out. "/t/view.png" typed under Bmp
// keeps its path and is saved as Png, so the typed extension beats the dialog's choice.
TEST_P(SaveTargetOfTypedName, TypedExtensionOfAWrittenFormatDecides)
{
    const SaveTargetCase &c = GetParam();
    const SaveTarget target = saveTarget(QString::fromUtf8(c.typed), c.chosen);
    EXPECT_EQ(target.path, QString::fromUtf8(c.written));
    EXPECT_EQ(target.format, c.format);
}

// An extension counts only if it belongs to a format that can be written; its case is ignored and
// kept in the path. Otherwise the chosen extension is added after the whole name, replacing
// nothing: "view.jpg" becomes "view.jpg.bmp", and "view." gets a second dot. Dots in folder names
// don't count.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveTargetOfTypedName,
    ::testing::Values(SaveTargetCase{"no_extension_takes_the_choice", "/t/view", SaveFormat::Png,
                                     "/t/view.png", SaveFormat::Png},
                      SaveTargetCase{"no_extension_under_bmp", "/t/view", SaveFormat::Bmp,
                                     "/t/view.bmp", SaveFormat::Bmp},
                      SaveTargetCase{"png_typed_under_bmp", "/t/view.png", SaveFormat::Bmp,
                                     "/t/view.png", SaveFormat::Png},
                      SaveTargetCase{"bmp_typed_under_png", "/t/view.bmp", SaveFormat::Png,
                                     "/t/view.bmp", SaveFormat::Bmp},
                      SaveTargetCase{"extension_in_capitals", "/t/view.PNG", SaveFormat::Bmp,
                                     "/t/view.PNG", SaveFormat::Png},
                      SaveTargetCase{"dib_is_a_bitmap", "/t/view.dib", SaveFormat::Png,
                                     "/t/view.dib", SaveFormat::Bmp},
                      SaveTargetCase{"format_lupora_does_not_write", "/t/view.jpg", SaveFormat::Bmp,
                                     "/t/view.jpg.bmp", SaveFormat::Bmp},
                      SaveTargetCase{"dot_inside_the_name", "/t/my.view", SaveFormat::Png,
                                     "/t/my.view.png", SaveFormat::Png},
                      SaveTargetCase{"dot_in_a_folder_only", "/t/pictures.png/view",
                                     SaveFormat::Bmp, "/t/pictures.png/view.bmp", SaveFormat::Bmp},
                      SaveTargetCase{"name_ending_in_a_dot", "/t/view.", SaveFormat::Bmp,
                                     "/t/view..bmp", SaveFormat::Bmp}),
    [](const ::testing::TestParamInfo<SaveTargetCase> &info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace lupora
