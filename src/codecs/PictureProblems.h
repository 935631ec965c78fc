// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

namespace lupora {

// The reasons a decoder gives for a picture it refused or could read only in part, in the plain
// words the status bar and the error box show after the file's name. Every decoder uses these,
// so that the same fault reads the same whatever the format.
namespace pictureProblem {

// The content is no format Lupora knows (whatever the file's name says).
QString notAPicture();
// A format Lupora knows, in a variant it does not read (`what` names the variant).
QString unsupportedKind(const QString &what);
// The data stops before the picture is complete.
QString endsEarly();
// The data is there but wrong (`what` says how, in words a person follows).
QString damaged(const QString &what);
// The picture (or, for a GIF, its screen) would not fit the memory budget.
QString tooLarge(QSize size);
// The file alone, `bytes` long, would not fit the memory budget of a format read whole.
QString fileTooLarge(qint64 bytes);
// A GIF whose later frames did not fit the memory budget: the first `shown` are played.
QString framesDropped(int shown);

} // namespace pictureProblem
} // namespace lupora
