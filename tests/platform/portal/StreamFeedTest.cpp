// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/StreamFeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <spa/buffer/buffer.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>
#include <vector>

namespace lupora {
namespace {

// Builds PipeWire buffers and format parameters in plain memory and passes them to StreamFeed, so
// no PipeWire server is needed. A test sets the agreed format, feeds buffers and then asks the
// StreamFrame for pixels, changes and the pointer; feed() returns true when a buffer brought a
// picture. Expected pixels come from a colour worked out from the position. Red and green wrap at
// 256, since qRgb keeps the low byte: (29, 11) gives red 291 - 256 = 35, green 112 and blue 77.
QRgb streamColour(int x, int y)
{
    return qRgb(10 * x + 1, 10 * y + 2, 77);
}

// A PipeWire buffer built as a stream hands it over: one block of memory with its chunk, and
// the damage and cursor metadata when asked for. Pixels are RGBx or BGRx in streamColour,
// `offset` bytes into the block, rows `stride` bytes apart.
class SpaBufferInMemory
{
public:
    // The block starts out filled with 0xee, so a read from the offset area or the padding after a
    // row gives a wrong colour. A 7 x 3 picture at stride 40 and offset 64 takes 64 + 3 * 40 = 184
    // bytes.
    SpaBufferInMemory(spa_video_format order, QSize size, uint32_t stride, uint32_t offset = 0)
        : m_bytes(offset + stride * uint32_t(size.height()), 0xee)
    {
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb c = streamColour(x, y);
                // At stride 40 and offset 64, pixel (6, 2) starts at byte 64 + 80 + 24 = 168.
                uchar *p = m_bytes.data() + offset + y * stride + x * 4;
                // Any order other than RGBx is written with blue first.
                const bool redFirst = order == SPA_VIDEO_FORMAT_RGBx;
                p[0] = uchar(redFirst ? qRed(c) : qBlue(c));
                p[1] = uchar(qGreen(c));
                p[2] = uchar(redFirst ? qBlue(c) : qRed(c));
                // The fourth byte is 0 and not 255: the expected colours are opaque, so a reader
                // that took this byte for alpha would fail the comparison.
                p[3] = 0;
            }
        // In order: offset, size, stride and flags. The size leaves out the bytes before the
        // offset, 184 - 64 = 120 in the example above.
        m_chunk = {offset, uint32_t(m_bytes.size()) - offset, int32_t(stride), 0};
        m_data.type = SPA_DATA_MemFd;
        m_data.maxsize = uint32_t(m_bytes.size());
        m_data.data = m_bytes.data();
        // The buffer structures point at members of this object, so a copy would still point into
        // the original. Build it in place and keep it alive while it is fed.
        m_data.chunk = &m_chunk;
        m_buffer.n_datas = 1;
        m_buffer.datas = &m_data;
    }

    // The damage metadata with room for four regions, the ones given first.
    void setDamage(std::initializer_list<QRect> parts)
    {
        // Clears regions left from an earlier call; those not filled again keep a size of zero.
        m_regions = {};
        int i = 0;
        for (const QRect &part : parts)
            m_regions.at(i++).region = {{part.x(), part.y()},
                                        {uint32_t(part.width()), uint32_t(part.height())}};
        // The size always covers all four regions, so the reader has to skip or stop at the empty
        // ones itself.
        addMeta({SPA_META_VideoDamage, uint32_t(sizeof(m_regions)), m_regions.data()});
    }
    // The position is in pixels of the stream's picture, before the frame's origin is added.
    void setCursor(uint32_t id, QPoint position)
    {
        m_cursor = {};
        m_cursor.id = id;
        m_cursor.position = {position.x(), position.y()};
        addMeta({SPA_META_Cursor, uint32_t(sizeof(m_cursor)), &m_cursor});
    }

    // Handed out by reference so that a test can alter a finished buffer, for example to set its
    // size to 0.
    spa_chunk &chunk() { return m_chunk; }
    spa_data &data() { return m_data; }
    const spa_buffer &buffer() const { return m_buffer; }

private:
    // Replaces the metadata of the same type.
    void addMeta(spa_meta meta)
    {
        // Ends at the entry of the same type, or at n_metas when there is none, which is the next
        // free slot. With damage in slot 0 a first cursor goes to slot 1 and the count becomes 2;
        // setting damage again leaves it at 2.
        uint32_t i = 0;
        while (i < m_buffer.n_metas && m_metas.at(i).type != meta.type)
            ++i;
        m_metas.at(i) = meta;
        m_buffer.n_metas = std::max(m_buffer.n_metas, i + 1);
        m_buffer.metas = m_metas.data();
    }

    std::vector<uchar> m_bytes;
    spa_chunk m_chunk{};
    spa_data m_data{};
    std::array<spa_meta_region, 4> m_regions{};
    spa_meta_cursor m_cursor{};
    // Two slots are enough, as damage and cursor are the two types added.
    std::array<spa_meta, 2> m_metas{};
    spa_buffer m_buffer{};
};

// A Format parameter as a stream agrees on it.
struct FormatPod
{
    explicit FormatPod(spa_video_format format, uint32_t width, uint32_t height,
                       uint32_t subtype = SPA_MEDIA_SUBTYPE_raw)
    {
        spa_pod_builder builder{};
        // The builder writes into this object's own memory and pod points there, so a FormatPod
        // must stay where it was built.
        spa_pod_builder_init(&builder, memory.data(), memory.size());
        spa_video_info_raw info{};
        info.format = format;
        info.size = {width, height};
        pod = spa_format_video_raw_build(&builder, SPA_PARAM_Format, &info);
        // The subtype is written as raw; another one is put in afterwards.
        if (subtype != SPA_MEDIA_SUBTYPE_raw) {
            // The value is overwritten in place, which works because both subtypes are ids of the
            // same size.
            auto *prop = spa_pod_find_prop(pod, nullptr, SPA_FORMAT_mediaSubtype);
            SPA_POD_VALUE(spa_pod_id, &prop->value) = subtype;
        }
    }
    std::array<uint8_t, 512> memory{};
    spa_pod *pod = nullptr;
};

// A format as the stream would agree on it, and what reading it must give; no value means that it
// is refused.
struct FormatCase
{
    const char *name;
    spa_video_format format;
    uint32_t width;
    uint32_t height;
    uint32_t subtype;
    std::optional<StreamVideoFormat> read;
};

class VideoFormats : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(VideoFormats, areReadFromTheAgreedParameter)
{
    const FormatCase &row = GetParam();
    const FormatPod format(row.format, row.width, row.height, row.subtype);
    // Compares optionals, so one check covers both the formats read and the ones refused.
    EXPECT_EQ(readVideoFormat(format.pod), row.read);
}

// The four accepted formats have four bytes per pixel. Each refused row differs in one respect:
// the pixel layout, a width of 0, or a compressed subtype.
INSTANTIATE_TEST_SUITE_P(
    SpaReading, VideoFormats,
    ::testing::Values(FormatCase{"bgrx", SPA_VIDEO_FORMAT_BGRx, 33, 7, SPA_MEDIA_SUBTYPE_raw,
                                 StreamVideoFormat{StreamPixelFormat::BGRx, QSize(33, 7)}},
                      FormatCase{"rgbx", SPA_VIDEO_FORMAT_RGBx, 1920, 1080, SPA_MEDIA_SUBTYPE_raw,
                                 StreamVideoFormat{StreamPixelFormat::RGBx, QSize(1920, 1080)}},
                      FormatCase{"bgra", SPA_VIDEO_FORMAT_BGRA, 1, 1, SPA_MEDIA_SUBTYPE_raw,
                                 StreamVideoFormat{StreamPixelFormat::BGRA, QSize(1, 1)}},
                      FormatCase{"rgba", SPA_VIDEO_FORMAT_RGBA, 5, 3, SPA_MEDIA_SUBTYPE_raw,
                                 StreamVideoFormat{StreamPixelFormat::RGBA, QSize(5, 3)}},
                      FormatCase{"threeBytePixelsRefused", SPA_VIDEO_FORMAT_RGB, 5, 3,
                                 SPA_MEDIA_SUBTYPE_raw, std::nullopt},
                      FormatCase{"planarRefused", SPA_VIDEO_FORMAT_I420, 5, 3,
                                 SPA_MEDIA_SUBTYPE_raw, std::nullopt},
                      FormatCase{"noSizeRefused", SPA_VIDEO_FORMAT_BGRx, 0, 3,
                                 SPA_MEDIA_SUBTYPE_raw, std::nullopt},
                      FormatCase{"compressedRefused", SPA_VIDEO_FORMAT_BGRx, 5, 3,
                                 SPA_MEDIA_SUBTYPE_mjpg, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// A row takes 20 * 4 = 80 bytes and the picture 800, the numbers the spoilt buffers further down
// just miss.
const StreamVideoFormat Bgrx20x10{StreamPixelFormat::BGRx, QSize(20, 10)};

// The picture is read where the chunk says, row by row at its stride, in its byte order.
TEST(StreamFeed, showsThePictureAtTheChunksOffsetAndStride)
{
    // Rows take 28 bytes but lie 40 apart and start at byte 64, so a reader that ignores the
    // stride or the offset lands on filler.
    SpaBufferInMemory memory(SPA_VIDEO_FORMAT_RGBx, QSize(7, 3), 40, 64);
    StreamFrame frame;
    // Puts the picture's first pixel at (100, 50) of the desktop, which is why the grab below
    // starts there.
    frame.setOrigin(QPoint(100, 50));
    StreamFeed feed(frame);
    feed.setFormat(StreamVideoFormat{StreamPixelFormat::RGBx, QSize(7, 3)});

    ASSERT_TRUE(feed.feed(memory.buffer()));
    const ScreenCapture capture = frame.grabVisible(QRect(100, 50, 7, 3));
    // Stops here if there is no picture, since the loop reads through the pointer.
    ASSERT_NE(capture.pixels, nullptr);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(capture.pixels->pixel(x, y), streamColour(x, y)) << x << "," << y;
    // The buffer carried no metadata, so neither kind may be reported as seen.
    EXPECT_FALSE(feed.toldDamage());
    EXPECT_FALSE(feed.toldPointer());
}

// The damage metadata limits what counts as drawn; the first buffer is all new.
TEST(StreamFeed, readsTheDamageMetadata)
{
    SpaBufferInMemory memory(SPA_VIDEO_FORMAT_BGRx, QSize(20, 10), 80);
    StreamFrame frame;
    StreamFeed feed(frame);
    feed.setFormat(Bgrx20x10);
    // Columns 10 to 19.
    const QRect rightHalf(10, 0, 10, 10);

    ASSERT_TRUE(feed.feed(memory.buffer()));
    EXPECT_TRUE(frame.contentsChanged(rightHalf));
    // Both regions end at column 4, so the right half counts as unchanged.
    memory.setDamage({QRect(0, 0, 5, 5), QRect(2, 6, 3, 3)});
    ASSERT_TRUE(feed.feed(memory.buffer()));
    EXPECT_TRUE(feed.toldDamage());
    EXPECT_FALSE(frame.contentsChanged(rightHalf));
    // The first region lies on the left and the second at column 12, so the change is found only
    // if reading goes on past the first.
    memory.setDamage({QRect(0, 0, 1, 1), QRect(12, 1, 2, 2)});
    ASSERT_TRUE(feed.feed(memory.buffer()));
    EXPECT_TRUE(frame.contentsChanged(rightHalf));
    // Metadata without a region says nothing: all of it counts as drawn.
    memory.setDamage({});
    ASSERT_TRUE(feed.feed(memory.buffer()));
    EXPECT_TRUE(frame.contentsChanged(rightHalf));
}

// The cursor metadata places the pointer on the desktop, with a picture or without one; an id of
// 0 brings no news.
TEST(StreamFeed, readsTheCursorMetadata)
{
    SpaBufferInMemory memory(SPA_VIDEO_FORMAT_BGRx, QSize(20, 10), 80);
    StreamFrame frame;
    // The stream's monitor starts at x = 1920, which is added to each position below.
    frame.setOrigin(QPoint(1920, 0));
    StreamFeed feed(frame);
    feed.setFormat(Bgrx20x10);

    // The position is filled in although the id is 0, to show that it is the id that decides.
    memory.setCursor(0, QPoint(3, 4));
    ASSERT_TRUE(feed.feed(memory.buffer()));
    EXPECT_FALSE(frame.pointer());
    EXPECT_FALSE(feed.toldPointer());

    memory.setCursor(7, QPoint(3, 4));
    ASSERT_TRUE(feed.feed(memory.buffer()));
    // 1920 + 3 = 1923, and y stays 4.
    EXPECT_EQ(frame.pointer(), QPoint(1923, 4));
    EXPECT_TRUE(feed.toldPointer());

    // A buffer that only moves the pointer: the picture stays.
    SpaBufferInMemory pointerOnly(SPA_VIDEO_FORMAT_BGRx, QSize(20, 10), 80);
    // A chunk of size 0 holds no picture, while the metadata beside it still counts.
    pointerOnly.chunk().size = 0;
    pointerOnly.setCursor(7, QPoint(19, 9));
    // False means that no new picture came, yet the pointer moves to 1920 + 19 = 1939.
    EXPECT_FALSE(feed.feed(pointerOnly.buffer()));
    EXPECT_EQ(frame.pointer(), QPoint(1939, 9));
    EXPECT_TRUE(frame.hasFrame());
}

// One change that makes a good buffer unusable, and whether the picture shown before survives it.
struct NoPictureCase
{
    const char *name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*spoil)(SpaBufferInMemory &);
    bool frameKept; // the picture shown before stays
};

class BuffersWithoutAPicture : public ::testing::TestWithParam<NoPictureCase>
{
};

TEST_P(BuffersWithoutAPicture, areNotShown)
{
    SpaBufferInMemory good(SPA_VIDEO_FORMAT_BGRx, QSize(20, 10), 80);
    SpaBufferInMemory spoilt(SPA_VIDEO_FORMAT_BGRx, QSize(20, 10), 80);
    GetParam().spoil(spoilt);
    StreamFrame frame;
    StreamFeed feed(frame);
    feed.setFormat(Bgrx20x10);
    // A good picture is shown first; without it, hasFrame() could not tell a kept picture from a
    // dropped one.
    ASSERT_TRUE(feed.feed(good.buffer()));

    EXPECT_FALSE(feed.feed(spoilt.buffer()));
    EXPECT_EQ(frame.hasFrame(), GetParam().frameKept);
}

// A buffer that is unreadable, corrupted or empty leaves the old picture in place. One whose
// layout does not fit the format drops it: 799 bytes is one short of 10 rows of 80, and a stride
// of 76 is less than the 80 bytes of a row.
INSTANTIATE_TEST_SUITE_P(
    StreamFeed, BuffersWithoutAPicture,
    ::testing::Values(
        NoPictureCase{"dmaBuf", [](SpaBufferInMemory &b) { b.data().type = SPA_DATA_DmaBuf; },
                      true},
        NoPictureCase{"notMapped", [](SpaBufferInMemory &b) { b.data().data = nullptr; }, true},
        NoPictureCase{"corrupted",
                      [](SpaBufferInMemory &b) { b.chunk().flags = SPA_CHUNK_FLAG_CORRUPTED; },
                      true},
        NoPictureCase{"empty", [](SpaBufferInMemory &b) { b.chunk().size = 0; }, true},
        NoPictureCase{"tooShortForItsRows", [](SpaBufferInMemory &b) { b.chunk().size = 799; },
                      false},
        NoPictureCase{"strideShorterThanARow", [](SpaBufferInMemory &b) { b.chunk().stride = 76; },
                      false}),
    [](const auto &info) { return std::string(info.param.name); });

// While a format is agreed again nothing is read; the next one brings its own size.
TEST(StreamFeed, followsARenegotiatedSize)
{
    SpaBufferInMemory small(SPA_VIDEO_FORMAT_BGRx, QSize(20, 10), 80);
    // Rows take 120 bytes at a stride of 128, so there are 8 bytes of padding after each.
    SpaBufferInMemory large(SPA_VIDEO_FORMAT_BGRx, QSize(30, 12), 128);
    StreamFrame frame;
    StreamFeed feed(frame);
    // No format has been set yet, so even a well-formed buffer is turned away.
    EXPECT_FALSE(feed.feed(small.buffer()));
    feed.setFormat(Bgrx20x10);
    ASSERT_TRUE(feed.feed(small.buffer()));
    EXPECT_EQ(frame.area(), QRect(0, 0, 20, 10));

    // No value stands for the time between two formats; the buffer fed next must not be read with
    // the old size.
    feed.setFormat(std::nullopt);
    EXPECT_FALSE(feed.feed(large.buffer()));
    feed.setFormat(StreamVideoFormat{StreamPixelFormat::BGRx, QSize(30, 12)});
    ASSERT_TRUE(feed.feed(large.buffer()));
    EXPECT_EQ(frame.area(), QRect(0, 0, 30, 12));
    // The last pixel of the larger picture, right only if both the new size and the new stride are
    // used.
    EXPECT_EQ(frame.grabVisible(QRect(29, 11, 1, 1)).pixels->pixel(0, 0), streamColour(29, 11));
}

} // namespace
} // namespace lupora
