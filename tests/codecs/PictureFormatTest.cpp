// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureFormat.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace lupora {
namespace {

const QByteArray kJpeg("\xff\xd8\xff\xe0\0\x10JFIF", 10);
const QByteArray kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

struct FormatCase
{
    const char *name;
    QByteArray head;
    const char *path;
    PictureFormat expected;
};

class ChoosePictureFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(ChoosePictureFormat, ContentFirstThenName)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(choosePictureFormat(c.head, QString::fromUtf8(c.path)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChoosePictureFormat,
    ::testing::Values(
        FormatCase{"jpeg_named_bmp_jpg", kJpeg, "/p/picture.bmp.jpg", PictureFormat::Jpeg},
        FormatCase{"png_saved_as_jpg", kPng, "/p/photo.jpg", PictureFormat::Png},
        FormatCase{"gif87a_named_png", "GIF87a\x01\0", "/p/a.png", PictureFormat::Gif},
        FormatCase{"gif89a_named_bmp", "GIF89a\x01\0", "/p/a.bmp", PictureFormat::Gif},
        FormatCase{"bmp_named_gif", "BM6\0\0\0", "/p/a.gif", PictureFormat::Bmp},
        FormatCase{"jpeg_in_folder_named_gif", kJpeg, "/OLD.GIF/x.jpg", PictureFormat::Jpeg},
        FormatCase{"unknown_content_bmp_found_first", "xxxx", "/p/picture.bmp.jpg",
                   PictureFormat::Bmp},
        FormatCase{"unknown_content_lower_case_png", "xxxx", "/p/scan.png", PictureFormat::Png},
        FormatCase{"unknown_content_png_before_gif", "xxxx", "/a.gif/b.png", PictureFormat::Png},
        FormatCase{"unknown_content_gif_in_folder", "xxxx", "/OLD.GIF/x.jpg", PictureFormat::Gif},
        FormatCase{"empty_file_no_name_hint_is_jpeg", "", "/p/photo", PictureFormat::Jpeg},
        FormatCase{"gif_signature_needs_version", "GIF88a", "/p/x.jpg", PictureFormat::Jpeg},
        FormatCase{"truncated_png_signature", "\x89PNG", "/p/x.gif", PictureFormat::Gif},
        FormatCase{"two_jpeg_bytes_only", "\xff\xd8", "/p/x.png", PictureFormat::Png}),
    [](const ::testing::TestParamInfo<FormatCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
