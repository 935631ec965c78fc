// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace lupora {

// What a history entry remembers of its picture: the file and the zoom and scroll position at
// which it was last shown.
struct TLBRecord
{
    QString FileName;
    int Zoom = 100;
    int HScroll = 0;
    int VScroll = 0;
};

// The record-details lines keep those numbers across runs, one line per picture:
// "path,Z=zoom,H=h,V=v". Lines outlive history entries; only CleanupInvalidRecordDetails drops
// any. A list may hold several lines for one path: the first one counts.

// "fileName,Z=zoom,H=hScroll,V=vScroll", decimal, no padding.
QString BuildRecordDetailsLine(const QString &fileName, int zoom, int hScroll, int vScroll);
QString BuildRecordDetailsLine(const TLBRecord &record);

// The index of the line of `path`: the first line that begins with `path` followed directly by
// ",Z=" (case-sensitive, so "a.jpg" never finds the line of "a.jpg.png"); -1 when there is none.
qsizetype FindRecordDetailsLine(const QStringList &lines, const QString &path);

// Appends the line of a new entry unless the list already holds an equal line, compared without
// regard to letter case. Returns whether it was appended.
bool AddRecordDetails(QStringList &lines, const TLBRecord &record);

// When `path` has a line, sets the three outputs from it and returns true; otherwise leaves them
// unchanged and returns false. A number that cannot be read gives `currentZoom` for the zoom and
// 0 for a scroll position. The zoom text runs only up to a comma, so a line that ends after its
// zoom ("p,Z=300") reads as currentZoom, 0, 0. Safe on any text.
bool ReadRecordDetails(const QStringList &lines, const QString &path, int currentZoom, int &zoom,
                       int &hScroll, int &vScroll);
// The same into the record's Zoom, HScroll and VScroll, found by its FileName.
bool ReadRecordDetails(const QStringList &lines, TLBRecord &record, int currentZoom);

// When `path` has a line, replaces it in place by a freshly built one and returns true; a path
// without a line adds nothing and returns false.
bool UpdateRecordDetails(QStringList &lines, const QString &path, int zoom, int hScroll,
                         int vScroll);
bool UpdateRecordDetails(QStringList &lines, const TLBRecord &record);

// Drops, from the last line to the first, every line whose picture no longer exists: the path is
// the text before the first ",Z=" found in any letter case. Lines without ",Z=" are kept.
// Returns the number of lines dropped.
using FileExistsPredicate = std::function<bool(const QString &path)>;
qsizetype CleanupInvalidRecordDetails(QStringList &lines, const FileExistsPredicate &fileExists);
// The same against the file system: a path counts when a file or folder exists there.
qsizetype CleanupInvalidRecordDetails(QStringList &lines);

} // namespace lupora
