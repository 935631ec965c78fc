// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/BmpDecoder.h"

#include "codecs/BmpHeader.h"
#include "codecs/DrawOnWhite.h"
#include "codecs/PictureProblems.h"

#include <QtEndian>

#include <algorithm>

namespace lupora {

namespace {

// Writes the pixels of one BMP file into an ARGB32 picture that starts fully transparent, so
// that whatever the file never sets ends up white.
class BmpPixels
{
public:
    BmpPixels(const BmpHeader &header, QByteArrayView pixels, QImage &image)
        : m_header(header), m_data(pixels), m_image(image)
    {
    }

    // False when the data ended before the picture was complete.
    bool read()
    {
        switch (m_header.encoding) {
        case BmpEncoding::Rle8:
        case BmpEncoding::Rle4:
            return readRunLengths(m_header.encoding == BmpEncoding::Rle4);
        default:
            return readRows();
        }
    }

    bool sawBadIndex() const { return m_badIndex; }
    // Whether run-length data put pixels past a row's end or skipped past the picture's edges.
    bool ranOutside() const { return m_runOutside; }

private:
    // The picture row of the file's row `n`.
    QRgb *line(int n)
    {
        const int y = m_header.topDown ? n : m_header.height - 1 - n;
        return reinterpret_cast<QRgb *>(m_image.scanLine(y));
    }

    QRgb colour(uint index)
    {
        if (index < uint(m_header.palette.size()))
            return m_header.palette[qsizetype(index)];
        m_badIndex = true;
        return qRgb(0, 0, 0);
    }

    bool readRows()
    {
        const qint64 rowBytes = (qint64(m_header.width) * m_header.bitCount + 31) / 32 * 4;
        bool anyAlpha = false;
        int rows = 0;
        for (; rows < m_header.height && (rows + 1) * rowBytes <= m_data.size(); ++rows) {
            const auto *in = reinterpret_cast<const uchar *>(m_data.data()) + rows * rowBytes;
            QRgb *out = line(rows);
            switch (m_header.encoding) {
            case BmpEncoding::Indexed:
                readIndexedRow(in, out);
                break;
            case BmpEncoding::Bgr24:
                for (int x = 0; x < m_header.width; ++x, in += 3)
                    out[x] = qRgb(in[2], in[1], in[0]);
                break;
            default:
                anyAlpha |= readBitFieldRow(in, out);
                break;
            }
        }
        // Writers that leave the alpha bytes at 0 mean an opaque picture, not an invisible one.
        if (m_header.hasAlpha && !anyAlpha) {
            for (int n = 0; n < rows; ++n) {
                QRgb *out = line(n);
                for (int x = 0; x < m_header.width; ++x)
                    out[x] |= 0xff000000;
            }
        }
        return rows == m_header.height;
    }

    void readIndexedRow(const uchar *in, QRgb *out)
    {
        const int bits = m_header.bitCount;
        const uint mask = (1U << bits) - 1;
        for (int x = 0; x < m_header.width; ++x) {
            const qint64 bit = qint64(x) * bits;
            const uint index = (uint(in[bit / 8]) >> (8 - bits - bit % 8)) & mask;
            out[x] = colour(index);
        }
    }

    // True when a pixel had some alpha.
    bool readBitFieldRow(const uchar *in, QRgb *out)
    {
        const auto &[red, green, blue, alpha] = m_header.channels;
        const bool sixteen = m_header.bitCount == 16;
        quint32 alphaSeen = 0;
        for (int x = 0; x < m_header.width; ++x) {
            const quint32 pixel = sixteen ? qFromLittleEndian<quint16>(in + 2 * x)
                                          : qFromLittleEndian<quint32>(in + 4 * x);
            const int a = m_header.hasAlpha ? alpha.valueIn(pixel) : 255;
            alphaSeen |= quint32(a);
            out[x] = qRgba(red.valueIn(pixel), green.valueIn(pixel), blue.valueIn(pixel), a);
        }
        return alphaSeen != 0;
    }

    // Runs of one index (two alternating ones for RLE4), literal stretches, line ends, skips
    // and the end of the picture, as escape codes after a zero count.
    bool readRunLengths(bool fourBit)
    {
        const auto *in = reinterpret_cast<const uchar *>(m_data.data());
        const qsizetype size = m_data.size();
        qsizetype at = 0;
        int x = 0;
        int row = 0;
        // Pixels past the row's end are dropped, the picture marked damaged; x stays at most the
        // width, so that no run of runs can carry it past what an int holds.
        const auto put = [&](uint index) {
            if (x < m_header.width)
                line(row)[x++] = colour(index);
            else
                m_runOutside = true;
        };
        while (row < m_header.height) {
            if (at + 2 > size)
                return false;
            const int count = in[at];
            const uchar value = in[at + 1];
            at += 2;
            if (count > 0) {
                for (int i = 0; i < count; ++i)
                    put(fourBit ? (i % 2 == 0 ? value >> 4 : value & 15) : value);
                continue;
            }
            if (value == 0) { // end of line
                x = 0;
                ++row;
            } else if (value == 1) { // end of picture
                return true;
            } else if (value == 2) { // skip right and up
                if (at + 2 > size)
                    return false;
                m_runOutside = m_runOutside || x + in[at] > m_header.width ||
                               row + in[at + 1] > m_header.height;
                x = std::min(x + in[at], m_header.width);
                row += in[at + 1];
                at += 2;
            } else { // `value` literal indexes, padded to a whole 16-bit word
                const qsizetype bytes = fourBit ? (value + 1) / 2 : value;
                if (at + bytes > size)
                    return false;
                for (int i = 0; i < value; ++i)
                    put(fourBit ? (i % 2 == 0 ? in[at + i / 2] >> 4 : in[at + i / 2] & 15)
                                : in[at + i]);
                at += bytes + bytes % 2;
            }
        }
        return true;
    }

    const BmpHeader &m_header;
    QByteArrayView m_data;
    QImage &m_image;
    bool m_badIndex = false;
    bool m_runOutside = false; // a run-length picture's data went past its edges
};

} // namespace

DecodedPicture decodeBmp(QByteArrayView data, const DecodeOptions &options)
{
    DecodedPicture result;
    const std::variant<BmpHeader, QString> parsed = readBmpHeader(data);
    if (const auto *problem = std::get_if<QString>(&parsed)) {
        result.error = *problem;
        return result;
    }
    const auto &header = std::get<BmpHeader>(parsed);
    result.fileSize = QSize(header.width, header.height);
    if (!options.claim(bitmapBytes(result.fileSize))) {
        result.error = pictureProblem::tooLarge(result.fileSize);
        return result;
    }
    QImage image(result.fileSize, QImage::Format_ARGB32);
    if (image.isNull()) {
        result.error = pictureProblem::tooLarge(result.fileSize);
        return result;
    }
    image.fill(Qt::transparent);
    const QByteArrayView pixels =
        header.pixelOffset < data.size() ? data.sliced(header.pixelOffset) : QByteArrayView();
    BmpPixels reader(header, pixels, image);
    const bool whole = reader.read();
    if (!whole)
        result.error = pictureProblem::endsEarly();
    else if (reader.ranOutside())
        result.error = pictureProblem::damaged(QStringLiteral("runs past the picture's edge"));
    else if (reader.sawBadIndex())
        result.error =
            pictureProblem::damaged(QStringLiteral("colour numbers outside its palette"));
    drawOnWhite(image);
    result.image = std::move(image);
    return result;
}

} // namespace lupora
