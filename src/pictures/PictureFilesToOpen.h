// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace lupora {

// Paths handed to the program from outside (its command line, a drop), sorted before any is
// opened: the picture files become history entries, and every other path is only reported, so
// that a mistyped name or a folder leaves no entry that shows nothing.
struct PictureFilesToOpen
{
    // The paths whose first bytes show a format Lupora reads, in the order given.
    QStringList files;
    // One message for each other path, as the open command words a file it cannot show.
    QStringList problems;
};

// Sorts `paths`; each is opened to read its first bytes, never read whole.
PictureFilesToOpen pictureFilesToOpen(const QStringList &paths);

// The one message that reports `problems`, one a line: all of them when they are few, else the
// first few and how many more there are, so that the box stays within a small screen.
QString problemsMessage(const QStringList &problems);

} // namespace lupora
