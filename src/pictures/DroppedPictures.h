// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QMimeData;

namespace lupora {

// The picture files among what is dragged over the window: the local files its URLs name whose
// first bytes show a format Lupora reads, in the order of the URLs. A drag that holds none
// (text, a web address, a folder, a file that is no picture) is refused.
QStringList droppedPictureFiles(const QMimeData &data);

} // namespace lupora
