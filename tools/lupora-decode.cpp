// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// lupora-decode FILE OUT.ppm
//
// Decodes FILE as the program does and writes what the view shows of it at 100 % (transparent
// parts drawn on white, a GIF's first frame) to OUT.ppm as a binary PPM, so that decoding can be
// checked from scripts and against other viewers. Prints one line on standard output and exits
// with its code:
//   ok                 0  the whole picture decoded
//   damaged: REASON    1  a part decoded; the rest is white in OUT.ppm
//   refused: REASON    2  nothing to show; OUT.ppm is not written
// Wrong arguments or an unwritable OUT.ppm exit with 3 and a message on standard error.
#include "codecs/PictureDecoder.h"

#include <QFile>
#include <QString>

#include <cstdio>

namespace {

enum ExitCode { Ok = 0, Damaged = 1, Refused = 2, Failed = 3 };

QByteArray binaryPpm(const QImage &image)
{
    QByteArray out = QByteArray("P6\n") + QByteArray::number(image.width()) + ' ' +
                     QByteArray::number(image.height()) + "\n255\n";
    out.reserve(out.size() + qsizetype(image.width()) * image.height() * 3);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out.append(char(qRed(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qBlue(line[x])));
        }
    }
    return out;
}

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: lupora-decode FILE OUT.ppm\n");
        return Failed;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const lupora::DecodedPicture picture = lupora::decodePictureFile(input);
    if (picture.isRefused()) {
        std::printf("refused: %s\n", qPrintable(picture.error));
        return Refused;
    }
    if (!writeWhole(output, binaryPpm(picture.image))) {
        std::fprintf(stderr, "lupora-decode: cannot write %s\n", qPrintable(output));
        return Failed;
    }
    if (picture.isDamaged()) {
        std::printf("damaged: %s\n", qPrintable(picture.error));
        return Damaged;
    }
    std::printf("ok\n");
    return Ok;
}
