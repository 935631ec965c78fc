// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace lupora {

// Writes a file's bytes into `device`. False when it cannot, with the reason in `error` (left
// empty when the device's own error says it).
using FileContentWriter = std::function<bool(QIODevice &device, QString *error)>;

// Writes the file at `path` whole or not at all, and returns why not, in words that name the
// file, when it fails.
//
// The content goes into a new file beside `path`, unbuffered, so that a short write (a full
// disk) shows in the write's own result rather than in a final flush nobody checks; it is synced,
// and only then put in the place of `path`, whose folder is synced in turn. A failure therefore
// leaves `path` exactly as it was (an existing file byte for byte, a missing one missing) and no
// partial file beside it. The new file keeps the permissions of the one it replaces; behind a
// symbolic link the link stays and its target is replaced.
std::optional<QString> writeWholeFile(const QString &path, const FileContentWriter &write);

// The same for bytes held whole.
std::optional<QString> writeWholeFile(const QString &path, const QByteArray &contents);

} // namespace lupora
