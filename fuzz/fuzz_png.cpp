// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Arbitrary bytes as a PNG file, decoded from memory.
#include "codecs/PictureDecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    lupora::DecodeOptions options;
    // Smaller than the program's limit, so that a hostile header stays inside the fuzzer's
    // memory limit while every path still runs.
    options.maxBytes = 16 * 1024 * 1024;
    lupora::decodePicture(QByteArrayView(data, qsizetype(size)), lupora::PictureFormat::Png,
                          options);
    return 0;
}
