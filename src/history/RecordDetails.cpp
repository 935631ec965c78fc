// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/RecordDetails.h"

#include <QFileInfo>

#include <optional>

namespace lupora {
namespace {

const QLatin1StringView kZoomMark(",Z=");

// The whole text as a decimal int: an optional sign and digits, nothing else, within range.
// Empty text, spaces around the digits, "abc" or an overflow are not numbers.
std::optional<int> wholeInt(QStringView text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The text of `rest` up to its first comma (empty when it has none); `rest` then loses that
// text and the three characters after it (the comma and the next letter's "X=").
QStringView takeField(QStringView &rest)
{
    const qsizetype comma = rest.indexOf(u',');
    const QStringView field = comma < 0 ? QStringView() : rest.first(comma);
    rest = rest.sliced(qMin(rest.size(), field.size() + 3));
    return field;
}

} // namespace

QString BuildRecordDetailsLine(const QString &fileName, int zoom, int hScroll, int vScroll)
{
    return fileName + kZoomMark + QString::number(zoom) + QLatin1StringView(",H=") +
           QString::number(hScroll) + QLatin1StringView(",V=") + QString::number(vScroll);
}

QString BuildRecordDetailsLine(const TLBRecord &record)
{
    return BuildRecordDetailsLine(record.FileName, record.Zoom, record.HScroll, record.VScroll);
}

qsizetype FindRecordDetailsLine(const QStringList &lines, const QString &path)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.startsWith(path) && QStringView(line).sliced(path.size()).startsWith(kZoomMark))
            return i;
    }
    return -1;
}

bool AddRecordDetails(QStringList &lines, const TLBRecord &record)
{
    const QString line = BuildRecordDetailsLine(record);
    if (lines.contains(line, Qt::CaseInsensitive))
        return false;
    lines.append(line);
    return true;
}

bool ReadRecordDetails(const QStringList &lines, const QString &path, int currentZoom, int &zoom,
                       int &hScroll, int &vScroll)
{
    const qsizetype index = FindRecordDetailsLine(lines, path);
    if (index < 0)
        return false;
    QStringView rest = QStringView(lines[index]).sliced(path.size() + kZoomMark.size());
    const QStringView zoomText = takeField(rest);
    const QStringView hText = takeField(rest);
    const QStringView vText = rest;
    zoom = wholeInt(zoomText).value_or(currentZoom);
    hScroll = wholeInt(hText).value_or(0);
    vScroll = wholeInt(vText).value_or(0);
    return true;
}

bool ReadRecordDetails(const QStringList &lines, TLBRecord &record, int currentZoom)
{
    return ReadRecordDetails(lines, record.FileName, currentZoom, record.Zoom, record.HScroll,
                             record.VScroll);
}

bool UpdateRecordDetails(QStringList &lines, const QString &path, int zoom, int hScroll,
                         int vScroll)
{
    const qsizetype index = FindRecordDetailsLine(lines, path);
    if (index < 0)
        return false;
    lines[index] = BuildRecordDetailsLine(path, zoom, hScroll, vScroll);
    return true;
}

bool UpdateRecordDetails(QStringList &lines, const TLBRecord &record)
{
    return UpdateRecordDetails(lines, record.FileName, record.Zoom, record.HScroll, record.VScroll);
}

qsizetype CleanupInvalidRecordDetails(QStringList &lines, const FileExistsPredicate &fileExists)
{
    qsizetype dropped = 0;
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        // The mark is looked for in any letter case, but the path keeps its own: file names here
        // are case-sensitive, so an upper-cased path would name another file.
        const qsizetype mark = lines[i].indexOf(kZoomMark, 0, Qt::CaseInsensitive);
        if (mark < 0)
            continue;
        if (!fileExists(lines[i].first(mark))) {
            lines.removeAt(i);
            ++dropped;
        }
    }
    return dropped;
}

qsizetype CleanupInvalidRecordDetails(QStringList &lines)
{
    return CleanupInvalidRecordDetails(
        lines, [](const QString &path) { return !path.isEmpty() && QFileInfo::exists(path); });
}

} // namespace lupora
