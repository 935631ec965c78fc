// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/BmpWriter.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <limits>

namespace lupora {

namespace {

// Writes pictures as uncompressed 24-bit BMP data, holding only one band of converted rows at a
// time. The size is checked first, then the header goes out, then bands are requested from the
// bottom of the picture upwards and written line by line. The overload for a whole QImage merely
// supplies a row source that copies from that image, so both share one path. A failure ends the
// writing at once and leaves whatever the device has already taken.
constexpr qint64 kHeaderBytes = 14 + 40; // file header and BITMAPINFOHEADER
constexpr qint64 kMaxFileBytes = std::numeric_limits<qint32>::max();
// About this many bytes of 32-bit pixels are made and written at a time.
constexpr qint64 kBandBytes = qint64(8) * 1024 * 1024;
constexpr quint32 kPixelsPerMetre = 2835; // 72 dots per inch

qint64 rowBytes(int width)
{
    // Rounds up to a multiple of 4: width 5 gives 15 bytes, so 18 / 4 * 4 = 16, while width 4
    // stays at 12.
    return (qint64(width) * 3 + 3) / 4 * 4;
}

// Moves `at` past the value, so the order of the calls is the layout of the header. T is spelled
// out at each call because it sets the field's width.
template<class T> void put(char *&at, T value)
{
    qToLittleEndian(value, at);
    at += sizeof(T);
}

bool writeAll(QIODevice &out, const char *data, qint64 length, QString *error)
{
    if (out.write(data, length) == length)
        return true;
    if (error)
        *error = out.errorString();
    return false;
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

qint64 Bmp24FileSize(QSize size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return kHeaderBytes;
    return kHeaderBytes + rowBytes(size.width()) * size.height();
}

QString Bmp24SizeProblem(QSize size)
{
    if (size.width() < 0 || size.height() < 0 || Bmp24FileSize(size) > kMaxFileBytes)
        return QStringLiteral("The picture is %1 x %2 pixels, too large for a bitmap file "
                              "(at most 2 GiB of pixels). Choose a lower zoom.")
            .arg(size.width())
            .arg(size.height());
    return QString();
}

bool WriteBmp24(QIODevice &out, QSize size, const BmpRowSource &rows, QString *error)
{
    // Checked before the first write, so a refused size leaves the device untouched.
    if (const QString problem = Bmp24SizeProblem(size); !problem.isEmpty())
        return fail(error, problem);
    // One zero side makes both zero: 0 x 5 is written as 0 x 0, a header alone.
    const bool empty = size.width() <= 0 || size.height() <= 0;
    const int width = empty ? 0 : size.width();
    const int height = empty ? 0 : size.height();
    const qint64 stride = rowBytes(width);
    const qint64 fileBytes = Bmp24FileSize(size);

    std::array<char, kHeaderBytes> header{};
    char *at = header.data();
    put<quint8>(at, 'B');
    put<quint8>(at, 'M');
    put<quint32>(at, quint32(fileBytes));
    put<quint32>(at, 0); // reserved
    put<quint32>(at, quint32(kHeaderBytes));
    put<quint32>(at, 40);
    put<qint32>(at, width);
    put<qint32>(at, height); // positive: the rows run from the bottom up
    put<quint16>(at, 1);     // planes
    put<quint16>(at, 24);
    put<quint32>(at, 0); // uncompressed
    put<quint32>(at, quint32(fileBytes - kHeaderBytes));
    put<quint32>(at, kPixelsPerMetre);
    put<quint32>(at, kPixelsPerMetre);
    put<quint32>(at, 0); // colours used
    put<quint32>(at, 0); // important colours
    if (!writeAll(out, header.data(), kHeaderBytes, error))
        return false;
    if (empty)
        return true;

    // A width of 4000 gives 8388608 / 16000 = 524 rows. Very wide pictures still get one row, and
    // the upper bound is at least 1 because empty sizes have returned.
    const int bandRows = int(std::clamp<qint64>(kBandBytes / (qint64(width) * 4), 1, height));
    QImage band(width, bandRows, QImage::Format_RGB32);
    QByteArray line(stride, '\0'); // the padding bytes stay 0
    if (band.isNull() || line.size() != stride)
        return fail(error, QStringLiteral("Not enough memory to write a picture of %1 x %2 "
                                          "pixels.")
                               .arg(width)
                               .arg(height));
    for (int bandEnd = height; bandEnd > 0;) {
        // With 1000 rows and bands of 524, the first band starts at row 476 and the second covers
        // rows 0 to 475.
        const int first = std::max(0, bandEnd - bandRows);
        const int count = bandEnd - first;
        // The row source fills as many rows as the band has, so the shorter last band must be cut
        // to size.
        if (count != band.height())
            band = band.copy(0, 0, width, count);
        if (!rows(first, band))
            return fail(
                error,
                QStringLiteral("The picture's rows from %1 on could not be made.").arg(first));
        // Rows lie top-down inside the band, so they are walked backwards to keep the file
        // bottom-up.
        for (int y = count - 1; y >= 0; --y) {
            const auto *in = reinterpret_cast<const quint32 *>(band.constScanLine(y));
            auto *out8 = reinterpret_cast<uchar *>(line.data());
            for (int x = 0; x < width; ++x) {
                const quint32 pixel = in[x];
                // Shifting the pixel as a number works in either byte order: 0xff102030 becomes 30
                // 20 10.
                out8[3 * x] = uchar(pixel);           // blue
                out8[3 * x + 1] = uchar(pixel >> 8);  // green
                out8[3 * x + 2] = uchar(pixel >> 16); // red
            }
            if (!writeAll(out, line.constData(), stride, error))
                return false;
        }
        bandEnd = first;
    }
    return true;
}

bool WriteBmp24(QIODevice &out, const QImage &picture, QString *error)
{
    // ARGB32 keeps its colours in the same bits as RGB32, so it needs no conversion; its alpha is
    // dropped, not blended.
    const QImage rgb = picture.isNull() || picture.format() == QImage::Format_RGB32 ||
                               picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    if (!picture.isNull() && rgb.isNull())
        return fail(error, QStringLiteral("Not enough memory to write a picture of %1 x %2 "
                                          "pixels.")
                               .arg(picture.width())
                               .arg(picture.height()));
    // A null picture has size 0 x 0, so the row source is never called for it.
    return WriteBmp24(
        out, rgb.size(),
        [&rgb](int firstRow, QImage &band) {
            for (int y = 0; y < band.height(); ++y)
                std::copy_n(rgb.constScanLine(firstRow + y), rgb.width() * 4, band.scanLine(y));
            return true;
        },
        error);
}

} // namespace lupora
