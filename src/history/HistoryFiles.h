// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace lupora {

// What the history keeps beside its list: a record-details line per picture (zoom and scroll,
// stored in the settings), the thumbnail files made for large pictures ("path=thumbnail"
// lines) and the temporary pictures of pasted and captured images. No widgets: the main window
// shows the list, this keeps the files.
class HistoryFiles
{
public:
    QStringList RecordDetails;
    QStringList Thumbnails;
    QStringList TempFiles;

    // The clean-up when the program ends: every thumbnail file goes, and the temporary
    // pictures too unless `keepPictures` (a saved history still refers to them).
    void removeAtShutDown(bool keepPictures);
};

} // namespace lupora
