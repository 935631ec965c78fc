// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace lupora {

// Two instances of the program may run on one settings file. Each stores its history when it
// ends; these merges keep what the other instance stored meanwhile, so that the one ending last
// does not write its list over the other's.

// The history list to store: this instance's entries (`mine`), then each entry of the file as it
// is now (`storedNow`) that was not there when this instance read it (`readBefore`) and that
// `mine` does not hold: the entries another instance added. An entry this instance read and
// then removed stays removed. Each text appears once.
QStringList MergeStoredHistory(const QStringList &mine, const QStringList &readBefore,
                               const QStringList &storedNow);

// The record-details lines to store: this instance's lines, then each stored line of a path
// that has no line in `mine`, so that another instance's entries keep their zoom and scroll.
QStringList MergeStoredRecordDetails(const QStringList &mine, const QStringList &storedNow);

} // namespace lupora
