// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/FileSizeLimit.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace lupora {

// Writes and reads whole files for the tests: a failed write marks the running test as failed but
// returns only to its caller, while a file that cannot be opened reads as an empty array.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray testData(const QString &name)
{
    return readFile(qEnvironmentVariable("LUPORA_TEST_DATA") + QStringLiteral("/settings/") + name);
}

} // namespace lupora
