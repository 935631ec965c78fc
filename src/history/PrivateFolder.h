// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/FileDescriptor.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace lupora {

// One of Lupora's own folders, opened without following a link and checked, so that what is made
// or removed in it lands in the very folder that was checked, whatever its path is swapped for
// in between. A usable folder is a directory (not a symbolic link to one) owned by the user, that
// nobody else may enter: mode 0700. Entries are named relative to it, never by a path.
class PrivateFolder
{
public:
    // What to do with a folder of the user's whose mode lets others in.
    enum class LooserMode {
        Tighten, // set it to 0700: the folder is about to receive private files
        Refuse,  // leave it alone: someone else may have put files there
    };

    explicit PrivateFolder(const QString &path, LooserMode looserMode = LooserMode::Refuse);

    const QString &path() const { return m_path; }
    // Whether the folder passed the checks.
    bool isOpen() const { return m_folder.isValid(); }
    // Whether the folder does not exist at all (not opened, and no fault either).
    bool isMissing() const { return m_missing; }
    // Why the folder is not used, in words that name it; empty when it is open or missing.
    const QString &refusal() const { return m_refusal; }

    // The full path of the entry `name`, for the texts the history lists.
    QString pathOf(const QByteArray &name) const;

    // The names of the folder's entries, without "." and "..".
    QList<QByteArray> names() const;

    // Removes the entry `name` when it is a regular file owned by the user; a link, a folder or
    // another user's file stays. Whether it went.
    bool removeOwnFile(const QByteArray &name) const;

    // Creates the entry `name` exclusively (never through a link), mode 0600, for writing.
    // Invalid when it exists already or cannot be made.
    FileDescriptor createFile(const QByteArray &name) const;

    // Renames the entry `from` to `to`, which must not exist yet: an existing `to` stays.
    // Whether it was renamed.
    bool renameToNew(const QByteArray &from, const QByteArray &to) const;

    // Makes the entries' changes so far survive a crash. Whether it could.
    bool sync() const;

private:
    QString m_path;
    FileDescriptor m_folder;
    bool m_missing = false;
    QString m_refusal;
};

} // namespace lupora
