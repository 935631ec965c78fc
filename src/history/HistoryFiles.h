// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/RecordDetails.h"
#include "history/ThumbnailFiles.h"

#include <QStringList>

#include <vector>

namespace lupora {

// What the history keeps: a record per entry of its list, a record-details line per picture (zoom
// and scroll, stored in the settings), the thumbnail files made for large pictures and the
// temporary pictures of pasted and captured images. No widgets: the main window shows the list,
// this keeps the files.
class HistoryFiles
{
public:
    // `tempFolder` empty means TempFolder(); tests pass a folder of their own.
    explicit HistoryFiles(const QString &tempFolder = {}) : Thumbnails(tempFolder) {}

    // The record of each entry of the history list, in the list's order: the list shows the
    // entries, these remember their files, zooms and scroll positions.
    std::vector<TLBRecord> Entries;
    QStringList RecordDetails;
    ThumbnailFiles Thumbnails;
    QStringList TempFiles;

    // The clean-up when the program ends: every thumbnail file goes, and the temporary
    // pictures too unless `keepPictures` (a saved history still refers to them).
    void removeAtShutDown(bool keepPictures);
};

} // namespace lupora
