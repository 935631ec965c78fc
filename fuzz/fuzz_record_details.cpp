// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Arbitrary bytes as record-details lines as the settings file brings them back: the first line
// is a path to look up, the rest is the list. Every line is also read back by its own path (the
// text before its first ",Z="), then rewritten, added to and cleaned up against a fake file
// system, and the invariants of those operations are checked.
#include "history/RecordDetails.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace lupora;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void readUpdateAndAdd(QStringList &lines, const QString &path)
{
    int zoom = 7;
    int h = 8;
    int v = 9;
    const qsizetype index = FindRecordDetailsLine(lines, path);
    const bool found = ReadRecordDetails(lines, path, 200, zoom, h, v);
    check(found == (index >= 0));
    if (!found) {
        check(zoom == 7 && h == 8 && v == 9);
        check(!UpdateRecordDetails(lines, path, 1, 2, 3));
        return;
    }
    const qsizetype size = lines.size();
    check(UpdateRecordDetails(lines, path, zoom, h, v));
    check(lines.size() == size && FindRecordDetailsLine(lines, path) == index);
    // A freshly built line reads back exactly.
    int zoom2 = 0;
    int h2 = 0;
    int v2 = 0;
    check(ReadRecordDetails(lines, path, 200, zoom2, h2, v2));
    check(zoom2 == zoom && h2 == h && v2 == v);
    check(!AddRecordDetails(lines, TLBRecord{path, zoom, h, v}));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QStringList lines = text.split(QLatin1Char('\n'));
    const QString path = lines.takeFirst();

    readUpdateAndAdd(lines, path);
    for (qsizetype i = 0; i < lines.size() && i < 64; ++i) {
        const qsizetype mark = lines[i].indexOf(QStringLiteral(",Z="));
        if (mark >= 0)
            readUpdateAndAdd(lines, lines[i].first(mark));
    }
    AddRecordDetails(lines, TLBRecord{path});

    const qsizetype before = lines.size();
    const qsizetype dropped = CleanupInvalidRecordDetails(
        lines, [](const QString &file) { return file.size() % 2 == 0; });
    check(lines.size() == before - dropped);
    for (const QString &line : std::as_const(lines)) {
        const qsizetype mark = line.indexOf(QStringLiteral(",Z="), 0, Qt::CaseInsensitive);
        check(mark < 0 || mark % 2 == 0);
    }
    return 0;
}
