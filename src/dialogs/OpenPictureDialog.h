// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace lupora {

// The open dialog for picture files, starting in `folder`, with a preview of the picture chosen
// in it: the files chosen, or none when it is cancelled.
QStringList askPictureFiles(QWidget *parent, const QString &folder);

} // namespace lupora
