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
    std::optional<PictureFormat> expected;
};

class FormatFromSignature : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatFromSignature, ContentAloneDecides)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(formatFromSignature(c.head), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatFromSignature,
    ::testing::Values(FormatCase{"jpeg", kJpeg, PictureFormat::Jpeg},
                      FormatCase{"png", kPng, PictureFormat::Png},
                      FormatCase{"gif87a", "GIF87a\x01\0", PictureFormat::Gif},
                      FormatCase{"gif89a", "GIF89a\x01\0", PictureFormat::Gif},
                      FormatCase{"bmp", "BM6\0\0\0", PictureFormat::Bmp},
                      FormatCase{"text_is_no_picture", "pnghello", std::nullopt},
                      FormatCase{"empty_is_no_picture", "", std::nullopt},
                      FormatCase{"gif_signature_needs_version", "GIF88a", std::nullopt},
                      FormatCase{"truncated_png_signature", "\x89PNG", std::nullopt},
                      FormatCase{"two_jpeg_bytes_only", "\xff\xd8", std::nullopt}),
    [](const ::testing::TestParamInfo<FormatCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
