// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cstdlib>

namespace lupora::testing {

// A smooth picture that a lossy coder keeps close.
inline QImage gradientPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y,
                qRgb(x * 255 / std::max(1, width - 1), y * 255 / std::max(1, height - 1), 128));
    return image;
}

// Noise, so that a compressed file's length grows with the rows it holds.
inline QImage noisePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    unsigned int seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245U + 12345U;
            image.setPixel(x, y,
                           qRgb(int(seed >> 24), int(seed >> 16) & 255, int(seed >> 8) & 255));
        }
    return image;
}

// A gradient whose alpha runs from opaque at the top to clear at the bottom.
inline QImage translucentPicture(int width, int height)
{
    QImage image = gradientPicture(width, height).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb p = image.pixel(x, y);
            image.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p), 255 - y * 255 / (height - 1)));
        }
    return image;
}

// The picture over plain white, worked out here by the blending formula itself (not by the
// decoders' own drawing).
inline QImage onWhite(const QImage &picture)
{
    QImage out(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const int a = qAlpha(p);
            const auto blend = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            out.setPixel(x, y, qRgb(blend(qRed(p)), blend(qGreen(p)), blend(qBlue(p))));
        }
    return out;
}

// `file`, an AVIF or HEIF file, with the size in its first ispe property (the image's spatial
// extent) set to `side` x `side`; empty when it has none.
inline QByteArray withIspeSize(QByteArray file, quint32 side)
{
    const qsizetype ispe = file.indexOf("ispe");
    if (ispe < 0 || ispe + 16 > file.size())
        return {};
    for (int at : {8, 12}) { // width, then height, after the version and flags
        for (int byte = 0; byte < 4; ++byte)
            file[ispe + at + byte] = char((side >> (24 - 8 * byte)) & 0xff);
    }
    return file;
}

// The largest difference of one channel between two pictures of the same size.
inline int maxChannelDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// `stored` as the TIFF and EXIF orientation value says it is shown, worked out with Qt's own
// turns and mirrors.
inline QImage orientedByQt(const QImage &stored, int orientation)
{
    const QImage quarter = stored.transformed(QTransform().rotate(90));
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5:
        return quarter.mirrored(true, false); // about the main diagonal
    case 6:
        return quarter;
    case 7:
        return quarter.mirrored(false, true); // about the other diagonal
    case 8:
        return stored.transformed(QTransform().rotate(270));
    default:
        return stored;
    }
}

// Six distinct pixels, 3 x 2, so that every turn and mirror shows.
inline QImage orientationProbe()
{
    QImage image(3, 2, QImage::Format_RGB32);
    const QRgb colours[6] = {qRgb(255, 255, 255), qRgb(255, 0, 0),   qRgb(0, 255, 0),
                             qRgb(0, 0, 255),     qRgb(255, 255, 0), qRgb(0, 255, 255)};
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, colours[i]);
    return image;
}

inline bool rowIs(const QImage &image, int y, QRgb colour)
{
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != colour)
            return false;
    return true;
}

} // namespace lupora::testing
