// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DescriptorDevice.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace lupora {

// Hands a write on in steps until the descriptor, which must stay open meanwhile, has taken it all
// or a step fails.
DescriptorDevice::DescriptorDevice(int descriptor) : m_descriptor(descriptor)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 DescriptorDevice::writeData(const char *data, qint64 length)
{
    qint64 written = 0;
    while (written < length) {
        const ssize_t step = ::write(m_descriptor, data + written, size_t(length - written));
        if (step < 0 && errno == EINTR)
            continue;
        // Zero fails too, as retrying it could loop forever, and errno holds no reason for it.
        if (step <= 0) {
            setErrorString(step < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                    : QStringLiteral("nothing written"));
            // Earlier steps stay written: 60 of 100 bytes may already be out.
            return -1;
        }
        written += step;
    }
    return written;
}

} // namespace lupora
