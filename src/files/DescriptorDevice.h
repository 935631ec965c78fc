// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>

namespace lupora {

// Writes straight to a file descriptor, retrying short writes, so that a write fails as a
// whole with the system's reason (a full disk) instead of returning a short count with none.
// The descriptor stays its owner's.
class DescriptorDevice : public QIODevice
{
public:
    explicit DescriptorDevice(int descriptor);

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override;

private:
    int m_descriptor;
};

} // namespace lupora
