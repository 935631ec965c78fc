// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace lupora {

class ViewSnapshot;

// What the view shows, taken out of the program: "Save Viewport" writes it to a BMP or PNG file
// (the dialog starts in the folder of the last file saved), Copy puts it on the clipboard. A
// picture too large for either is refused with a message.
class ViewportExport
{
public:
    explicit ViewportExport(QWidget &window) : m_window(window) {}

    void save(const ViewSnapshot &snapshot);
    void copy(const ViewSnapshot &snapshot);

private:
    QWidget &m_window;
    QString m_saveFolder;
};

} // namespace lupora
