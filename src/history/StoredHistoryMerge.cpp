// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/StoredHistoryMerge.h"

#include "history/RecordDetails.h"

#include <QSet>

namespace lupora {
namespace {

// Adds to this instance's lists what the settings file holds beyond them, keeping this instance's
// order and appending the rest in stored order.
const QLatin1StringView kZoomSeparator(",Z=");

} // namespace

QStringList MergeStoredHistory(const QStringList &mine, const QStringList &readBefore,
                               const QStringList &storedNow)
{
    QStringList merged = mine;
    merged.removeDuplicates();
    QSet<QString> known(merged.begin(), merged.end());
    // Entries read before count as known even when `mine` dropped them: with mine [a], readBefore
    // [a, b] and storedNow [a, b, c], the result is [a, c].
    known.unite(QSet<QString>(readBefore.begin(), readBefore.end()));
    for (const QString &text : storedNow) {
        if (known.contains(text))
            continue;
        merged << text;
        known.insert(text);
    }
    return merged;
}

QStringList MergeStoredRecordDetails(const QStringList &mine, const QStringList &storedNow)
{
    QStringList merged = mine;
    for (const QString &line : storedNow) {
        const qsizetype separator = line.indexOf(kZoomSeparator);
        // A line without the separator offers no path to look up, so only an identical line counts
        // as holding it.
        const bool held = separator < 0 ? merged.contains(line)
                                        : FindRecordDetailsLine(merged, line.first(separator)) >= 0;
        if (!held)
            merged << line;
    }
    return merged;
}

} // namespace lupora
