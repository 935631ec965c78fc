// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureFormat.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <vector>

namespace lupora {
namespace {

// The explicit length keeps the zero bytes: without it the constructor would stop at the first
// NUL, here after four of the ten bytes.
const QByteArray kJpeg("\xff\xd8\xff\xe0\0\x10JFIF", 10);
const QByteArray kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// A row that gives `head` as a bare literal gets it only up to its first NUL, so "BM6\0\0\0"
// arrives as the three bytes BM6; rows that need their zeros pass a QByteArray with a length.
struct FormatCase
{
    const char *name;
    QByteArray head;
    const char *expected; // the format's id; nullptr for none
};

// Turns a lookup result into text, so that a mismatch prints two ids instead of two pointers, and
// no match becomes "none". The id is a view with its own length, so the size is passed rather than
// relying on a terminating NUL.
std::string idOf(const PictureFormat *format)
{
    return format != nullptr ? std::string(format->id.data(), size_t(format->id.size())) : "none";
}

class FormatFromSignature : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatFromSignature, ContentAloneDecides)
{
    const FormatCase &c = GetParam();
    // A null `expected` is mapped to the same "none" that idOf gives, because a std::string must
    // not be compared with a null pointer.
    EXPECT_EQ(idOf(formatFromSignature(c.head)), c.expected != nullptr ? c.expected : "none");
}

// In the ftyp rows the first four bytes are the box's big-endian size and equal the length passed:
// 0x1c is 28, made of 4 size bytes, 8 of "ftypavif", 4 zeros and three 4-byte brands. The literal
// is split after the size because "\x1cf" would be read as one hex escape. A leading mif1 brand
// does not decide alone: with avif among the compatible brands the answer is avif, with none but
// mif1 it is heic.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatFromSignature,
    ::testing::Values(
        FormatCase{"jpeg", kJpeg, "jpeg"}, FormatCase{"png", kPng, "png"},
        FormatCase{"gif87a", "GIF87a\x01\0", "gif"}, FormatCase{"gif89a", "GIF89a\x01\0", "gif"},
        FormatCase{"bmp", "BM6\0\0\0", "bmp"},
        FormatCase{"webp", QByteArray("RIFF\x24\0\0\0WEBPVP8 ", 16), "webp"},
        FormatCase{"tiff_little_endian", QByteArray("II*\0\x08\0\0\0", 8), "tiff"},
        FormatCase{"tiff_big_endian", QByteArray("MM\0*\0\0\0\x08", 8), "tiff"},
        FormatCase{"bigtiff", QByteArray("II+\0\x08\0\0\0", 8), "tiff"},
        FormatCase{"avif",
                   QByteArray("\0\0\0\x1c"
                              "ftypavif\0\0\0\0avifmif1miaf",
                              28),
                   "avif"},
        FormatCase{"avif_as_compatible_brand",
                   QByteArray("\0\0\0\x18"
                              "ftypmif1\0\0\0\0mif1avif",
                              24),
                   "avif"},
        FormatCase{"heic",
                   QByteArray("\0\0\0\x18"
                              "ftypheic\0\0\0\0mif1heic",
                              24),
                   "heic"},
        FormatCase{"generic_heif",
                   QByteArray("\0\0\0\x14"
                              "ftypmif1\0\0\0\0mif1",
                              20),
                   "heic"},
        FormatCase{"jxl_codestream", QByteArray("\xff\x0a\x00\x10", 4), "jxl"},
        FormatCase{"jxl_container", QByteArray("\0\0\0\x0cJXL \r\n\x87\n", 12), "jxl"},
        FormatCase{"mp4_is_no_picture",
                   QByteArray("\0\0\0\x18"
                              "ftypisom\0\0\0\0isommp41",
                              24),
                   nullptr},
        FormatCase{"riff_of_another_kind", QByteArray("RIFF\x24\0\0\0WAVE", 12), nullptr},
        FormatCase{"text_is_no_picture", "pnghello", nullptr},
        FormatCase{"empty_is_no_picture", "", nullptr},
        FormatCase{"gif_signature_needs_version", "GIF88a", nullptr},
        FormatCase{"truncated_png_signature", "\x89PNG", nullptr},
        FormatCase{"two_jpeg_bytes_only", "\xff\xd8", nullptr}),
    [](const ::testing::TestParamInfo<FormatCase> &info) { return std::string(info.param.name); });

// The first entry names one pattern per format, its first extension, and then matches them all.
// The text is compared whole, so a new format, a reordered table or a changed caption has to be
// carried over here.
TEST(PictureFormats, OpenDialogListsEveryFormatTogetherThenEachOnItsOwn)
{
    EXPECT_EQ(openDialogFilter().toStdString(),
              "All (*.jpg;*.bmp;*.png;*.gif;*.webp;*.avif;*.heic;*.jxl;*.tif) (*.jpg *.jpeg *.jpe "
              "*.jfif *.bmp *.dib *.png *.gif *.webp *.avif *.heic *.heif *.hif *.jxl *.tif "
              "*.tiff);;"
              "JPEG Image File (*.jpg) (*.jpg *.jpeg *.jpe *.jfif);;Bitmaps (*.bmp) (*.bmp *.dib);;"
              "Portable Network Graphic (*.PNG) (*.png);;GIF (*.gif) (*.gif);;"
              "WebP Image (*.webp) (*.webp);;AVIF Image (*.avif) (*.avif);;"
              "HEIF Image (*.heic;*.heif;*.hif) (*.heic *.heif *.hif);;"
              "JPEG XL Image (*.jxl) (*.jxl);;TIFF Image (*.tif;*.tiff) (*.tif *.tiff)");
}

struct ExtensionCase
{
    const char *format;
    std::vector<const char *> extensions;
};

class UsualExtensions : public ::testing::TestWithParam<ExtensionCase>
{
};

// Every ending such files are commonly given, the usual one first; a caption names no pattern
// its files lack.
TEST_P(UsualExtensions, AreTheFormatsOwn)
{
    const ExtensionCase &c = GetParam();
    const PictureFormat *format = pictureFormat(QLatin1StringView(c.format));
    // Stops this case here, since the lines below dereference `format`.
    ASSERT_NE(format, nullptr);
    QStringList expected;
    for (const char *extension : c.extensions)
        expected << QString::fromLatin1(extension);
    // List equality also checks the order, which is how the usual ending is held in first place.
    EXPECT_EQ(format->extensions, expected);
    const qsizetype open = format->caption.lastIndexOf(u'(');
    ASSERT_GE(open, 0);
    // Takes what stands between the last "(" and the closing ")": "HEIF Image
    // (*.heic;*.heif;*.hif)" leaves "*.heic;*.heif;*.hif".
    const QString named = format->caption.sliced(open + 1).chopped(1);
    // Checked one way only: the JPEG caption names just *.jpg of its four endings and passes.
    // Dropping "*." and lowering the case turns "*.PNG" into "png".
    for (const QString &pattern : named.split(u';'))
        EXPECT_TRUE(format->extensions.contains(pattern.sliced(2).toLower()))
            << pattern.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, UsualExtensions,
    ::testing::Values(ExtensionCase{"jpeg", {"jpg", "jpeg", "jpe", "jfif"}},
                      ExtensionCase{"bmp", {"bmp", "dib"}}, ExtensionCase{"png", {"png"}},
                      ExtensionCase{"gif", {"gif"}}, ExtensionCase{"webp", {"webp"}},
                      ExtensionCase{"avif", {"avif"}},
                      ExtensionCase{"heic", {"heic", "heif", "hif"}}, ExtensionCase{"jxl", {"jxl"}},
                      ExtensionCase{"tiff", {"tif", "tiff"}}),
    [](const ::testing::TestParamInfo<ExtensionCase> &info) {
        // The format id doubles as the test's name, so it must be unique in the table and hold
        // only letters, digits or underscores.
        return std::string(info.param.format);
    });

TEST(PictureFormats, EachRowIsCompleteAndFoundByItsId)
{
    for (const PictureFormat &format : pictureFormats()) {
        const std::string id = idOf(&format);
        // Compares addresses, so the lookup has to return the table's own row; two rows sharing an
        // id would fail for one of them. The loop variable must stay a reference for this to hold.
        EXPECT_EQ(pictureFormat(format.id), &format) << id;
        EXPECT_TRUE(format.matches != nullptr && format.decode != nullptr) << id;
        EXPECT_FALSE(format.caption.isEmpty() || format.extensions.isEmpty()) << id;
        EXPECT_FALSE(format.clipboardTypes.isEmpty()) << id;
        // Keeps signatureBytes() at least as large as the largest headerBytes in the table.
        EXPECT_LE(format.headerBytes, signatureBytes()) << id;
    }
    // An id that no row has gives a null pointer, not a default format.
    EXPECT_EQ(pictureFormat(QLatin1StringView("pcx")), nullptr);
}

} // namespace
} // namespace lupora
