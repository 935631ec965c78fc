// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/GifDecoder.h"

#include "codecs/GifComposer.h"
#include "codecs/PictureProblems.h"

#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <memory>
#include <optional>
#include <vector>

namespace lupora {

namespace {

// Each frame kept costs some memory beside its pixels (its image and colour table): it is
// charged to the budget as this many bytes, so that a file of a million empty frames stays as
// bounded as one of large frames.
constexpr qint64 kFrameOverheadBytes = 2048;
// The logical screen is held twice while playing: the composer's canvas and the picture shown.
qint64 screenBytes(QSize size)
{
    return 2 * bitmapBytes(size);
}

struct GifSource
{
    const GifByteType *data = nullptr;
    qsizetype size = 0;
    qsizetype pos = 0;
};

// giflib reads a frame's data a whole sub-block (up to 255 bytes) at a time: a file cut inside
// a sub-block keeps the rows of the sub-blocks before it.
int readGif(GifFileType *gif, GifByteType *out, int length)
{
    auto *source = static_cast<GifSource *>(gif->UserData);
    const int n = int(std::clamp<qsizetype>(source->size - source->pos, 0, length));
    if (n > 0) // an empty file has no data to copy from at all
        std::memcpy(out, source->data + source->pos, size_t(n));
    source->pos += n;
    return n;
}

struct GifCloser
{
    void operator()(GifFileType *gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// giflib's reasons in the words the rest of the program uses.
QString gifError(int code)
{
    switch (code) {
    case D_GIF_ERR_READ_FAILED:
    case D_GIF_ERR_EOF_TOO_SOON:
        return pictureProblem::endsEarly();
    case D_GIF_ERR_NOT_GIF_FILE:
        return pictureProblem::notAPicture();
    case D_GIF_ERR_NOT_ENOUGH_MEM:
        return QStringLiteral("not enough memory");
    default:
        break;
    }
    const char *text = GifErrorString(code);
    return pictureProblem::damaged(QString::fromLatin1(text != nullptr ? text : "unknown fault"));
}

// 256 entries, so that any index a frame holds has a colour; indexes past the map are black.
QList<QRgb> colourTable(const ColorMapObject *map)
{
    QList<QRgb> table(256, qRgb(0, 0, 0));
    if (map == nullptr || map->Colors == nullptr) {
        for (int i = 0; i < 256; ++i)
            table[i] = qRgb(i, i, i);
        return table;
    }
    const int count = std::clamp(map->ColorCount, 0, 256);
    for (int i = 0; i < count; ++i)
        table[i] = qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
    return table;
}

GifDisposal disposalOf(int mode)
{
    switch (mode) {
    case DISPOSE_BACKGROUND:
        return GifDisposal::Background;
    case DISPOSE_PREVIOUS:
        return GifDisposal::Previous;
    default:
        return GifDisposal::Keep; // unspecified, "do not dispose" and the reserved values
    }
}

// Reads what is left of the current frame's data without decoding it.
bool skipImageData(GifFileType *gif)
{
    int codeSize = 0;
    GifByteType *block = nullptr;
    if (DGifGetCode(gif, &codeSize, &block) == GIF_ERROR)
        return false;
    while (block != nullptr) {
        if (DGifGetCodeNext(gif, &block) == GIF_ERROR)
            return false;
    }
    return true;
}

// The LZW minimum code size stored after the image descriptor that starts at `at` (its bytes
// after the ',' separator), or nothing when the data ends first.
std::optional<int> lzwCodeSizeAt(const GifSource &source, qsizetype at)
{
    constexpr qsizetype kDescriptorBytes = 9;
    if (at + kDescriptorBytes > source.size)
        return std::nullopt;
    const GifByteType flags = source.data[at + kDescriptorBytes - 1];
    const qsizetype mapBytes = (flags & 0x80) != 0 ? 3 * (qsizetype(2) << (flags & 7)) : 0;
    const qsizetype codeSize = at + kDescriptorBytes + mapBytes;
    if (codeSize >= source.size)
        return std::nullopt;
    return source.data[codeSize];
}

struct Reader
{
    GifFileType *gif = nullptr;
    const DecodeOptions *options = nullptr; // the budget frames are claimed from
    GifAnimation animation;
    QList<QRgb> globalTable;
    GraphicsControlBlock pending{}; // the control block for the next frame
    bool hasPending = false;
    qint64 used = 0; // bytes charged to the budget so far
    QString error;

    bool readExtension();
    // False when decoding stops (an error, or the budget is spent).
    bool readFrame();
};

bool Reader::readExtension()
{
    int code = 0;
    GifByteType *block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) {
        error = gifError(gif->Error);
        return false;
    }
    bool netscape = false;
    bool first = true;
    while (block != nullptr) {
        if (code == GRAPHICS_EXT_FUNC_CODE && first) {
            hasPending = DGifExtensionToGCB(block[0], block + 1, &pending) == GIF_OK;
        } else if (code == APPLICATION_EXT_FUNC_CODE && first) {
            netscape = block[0] == 11 && (std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0 ||
                                          std::memcmp(block + 1, "ANIMEXTS1.0", 11) == 0);
        } else if (netscape && block[0] >= 3 && block[1] == 1) {
            animation.loopCount = block[2] | (block[3] << 8);
        }
        first = false;
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
            error = gifError(gif->Error);
            return false;
        }
    }
    return true;
}

bool Reader::readFrame()
{
    // A GIF has at most 256 colours, so codes of more than 8 bits for the first pixels name
    // colours that do not exist; giflib would cut them to their low byte (and fail on 12 and
    // more). Such a frame is damaged: it and the frames after it are dropped, as browsers do.
    const auto &source = *static_cast<const GifSource *>(gif->UserData);
    const std::optional<int> codeSize = lzwCodeSizeAt(source, source.pos);
    if (codeSize && *codeSize > 8) {
        error = pictureProblem::damaged(
            QStringLiteral("a frame's LZW code size is %1, above the largest, 8").arg(*codeSize));
        return false;
    }
    if (DGifGetImageDesc(gif) == GIF_ERROR) {
        error = gifError(gif->Error);
        return false;
    }
    const GifImageDesc &desc = gif->Image;
    const QRect full(desc.Left, desc.Top, desc.Width, desc.Height);
    if (animation.size.isEmpty()) {
        // A file with no logical screen size shows its first frame whole. The size is taken
        // only once it fits: the frames kept so far must never get a screen they cannot pay.
        const QSize screenSize(full.right() + 1, full.bottom() + 1);
        const qint64 screen = screenBytes(screenSize);
        if (!options->claim(screen + used)) {
            error = pictureProblem::tooLarge(screenSize);
            return false;
        }
        animation.size = screenSize;
        used += screen;
    }
    GifFrame frame;
    frame.rect = full.intersected(QRect(QPoint(0, 0), animation.size));
    const qint64 cost = kFrameOverheadBytes + qint64(frame.rect.width()) * frame.rect.height();
    if (!options->claim(used + cost)) {
        animation.truncated = true;
        return false;
    }
    int delayMs = 0;
    if (hasPending) {
        frame.disposal = disposalOf(pending.DisposalMode);
        delayMs = pending.DelayTime * 10;
    }
    QList<QRgb> table = desc.ColorMap != nullptr ? colourTable(desc.ColorMap) : globalTable;
    const int transparent = hasPending ? pending.TransparentColor : NO_TRANSPARENT_COLOR;
    hasPending = false;
    if (transparent >= 0 && transparent < 256)
        table[transparent] = 0;

    if (frame.rect.isEmpty() || desc.Width <= 0 || desc.Height <= 0) {
        if (!skipImageData(gif)) {
            error = gifError(gif->Error);
            return false;
        }
        animation.append(std::move(frame), delayMs);
        used += cost;
        return true;
    }

    frame.pixels = QImage(frame.rect.size(), QImage::Format_Indexed8);
    if (frame.pixels.isNull()) {
        error = QStringLiteral("Not enough memory for the GIF frames");
        return false;
    }
    frame.pixels.setColorTable(table);
    frame.pixels.fill(uint(transparent >= 0 && transparent < 256 ? transparent : 0));
    std::vector<GifByteType> line(size_t(desc.Width));
    const int dx = frame.rect.left() - full.left();
    const int dy = frame.rect.top() - full.top();
    static constexpr int kStart[] = {0, 4, 2, 1};
    static constexpr int kStep[] = {8, 8, 4, 2};
    const int passes = desc.Interlace ? 4 : 1;
    int lastRow = -1; // the last row of a plain frame that was read
    for (int pass = 0; pass < passes; ++pass) {
        const int start = desc.Interlace ? kStart[pass] : 0;
        const int step = desc.Interlace ? kStep[pass] : 1;
        for (int y = start; y < desc.Height; y += step) {
            const int row = y - dy;
            if (!desc.Interlace && row >= frame.rect.height()) {
                // The rest of the frame lies below the screen.
                if (!skipImageData(gif)) {
                    error = gifError(gif->Error);
                    return false;
                }
                pass = passes;
                break;
            }
            if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR) {
                error = gifError(gif->Error);
                // A plain frame keeps the rows it got; an interlaced one is dropped.
                if (!desc.Interlace && lastRow >= 0) {
                    frame.rect.setHeight(lastRow + 1);
                    frame.pixels = frame.pixels.copy(0, 0, frame.rect.width(), lastRow + 1);
                    animation.append(std::move(frame), delayMs);
                }
                return false;
            }
            if (row >= 0 && row < frame.rect.height()) {
                std::memcpy(frame.pixels.scanLine(row), line.data() + dx,
                            size_t(frame.rect.width()));
                lastRow = row;
            }
        }
    }
    animation.append(std::move(frame), delayMs);
    used += cost;
    return true;
}

} // namespace

DecodedPicture decodeGif(QByteArrayView data, const DecodeOptions &options)
{
    DecodedPicture result;
    GifSource source{reinterpret_cast<const GifByteType *>(data.data()), data.size(), 0};
    int openError = 0;
    GifHandle gif(DGifOpen(&source, readGif, &openError));
    if (!gif) {
        result.error = QStringLiteral("Not a readable GIF file: %1").arg(gifError(openError));
        return result;
    }
    Reader reader;
    reader.gif = gif.get();
    reader.options = &options;
    reader.globalTable = colourTable(gif->SColorMap);
    reader.animation.size = QSize(gif->SWidth, gif->SHeight);
    const qint64 screen = screenBytes(reader.animation.size);
    if (!options.claim(screen)) {
        result.fileSize = reader.animation.size;
        result.error = pictureProblem::tooLarge(result.fileSize);
        return result;
    }
    reader.used = screen;

    for (bool more = true; more;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
            reader.error = gifError(gif->Error);
            break;
        }
        switch (type) {
        case IMAGE_DESC_RECORD_TYPE:
            more = reader.readFrame();
            break;
        case EXTENSION_RECORD_TYPE:
            more = reader.readExtension();
            break;
        case TERMINATE_RECORD_TYPE:
            more = false;
            break;
        default:
            break;
        }
    }

    auto animation = std::make_shared<GifAnimation>(std::move(reader.animation));
    result.fileSize = animation->size;
    if (!reader.error.isEmpty()) {
        animation->truncated = true;
        result.error = reader.error;
    } else if (animation->truncated) {
        result.error = animation->frames.isEmpty()
                           ? pictureProblem::tooLarge(animation->size)
                           : pictureProblem::framesDropped(int(animation->frames.size()));
    }
    if (animation->frames.isEmpty()) {
        if (result.error.isEmpty())
            result.error = pictureProblem::damaged(QStringLiteral("no frames"));
        return result;
    }
    GifComposer composer(*animation);
    result.image = composer.compose(0);
    if (animation->frames.size() > 1)
        result.animation = std::move(animation);
    return result;
}

} // namespace lupora
