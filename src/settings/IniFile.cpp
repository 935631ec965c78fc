// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"

#include "files/RegularFile.h"
#include "files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace lupora {

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

QString fold(const QString &name)
{
    return name.toCaseFolded();
}

QString fold(QByteArrayView name)
{
    return QString::fromUtf8(name).toCaseFolded();
}

// The name of a "[Name]" line (blanks around it removed), or nothing for any other line.
std::optional<QByteArrayView> sectionNameOf(QByteArrayView line)
{
    const QByteArrayView trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return trimmed.sliced(1, close - 1).trimmed();
}

// The key of a "Key=Value" line (blanks around it removed), or nothing when the line has no
// "=" or nothing before it.
std::optional<QByteArrayView> keyOf(QByteArrayView line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    const QByteArrayView key = line.first(equals).trimmed();
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

QString valueOf(QByteArrayView keyLine)
{
    QByteArrayView value = keyLine.sliced(keyLine.indexOf('=') + 1).trimmed();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    // A UTF-8 sequence of at most four bytes yields at least one UTF-16 code unit, so decoding
    // this prefix is enough for the longest value returned, however long the line is.
    value = value.first(std::min(value.size(), (IniFile::kMaxValueLength + 1) * 4));
    QString text = QString::fromUtf8(value);
    if (text.size() > IniFile::kMaxValueLength) {
        text.truncate(IniFile::kMaxValueLength);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

QString encodedValue(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!value.isEmpty()) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return QLatin1Char('"') + value + QLatin1Char('"');
    }
    return value;
}

// Creates the directory and its missing parents readable by the user alone, as the
// base-directory convention asks of the directories a program makes; existing ones stay as they
// are. Returns why one cannot be made.
std::optional<QString> makePrivateDirectories(const QString &path)
{
    const QFileInfo directory(path);
    if (directory.isDir())
        return std::nullopt;
    if (std::optional<QString> error = makePrivateDirectories(directory.absolutePath()))
        return error;
    if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) != 0)
        return QStringLiteral("Cannot make the folder \"%1\": %2")
            .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno)));
    return std::nullopt;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path))
{
    parse({});
}

IniFile::LoadResult IniFile::load()
{
    parse({});
    const QFileInfo info(m_path);
    if (!info.exists())
        return LoadResult::Loaded;
    // Anything but a regular file (a directory, a FIFO that would block) counts as unreadable.
    QFile file;
    if (openRegularFile(file, m_path))
        return LoadResult::Unreadable;
    // One byte beyond the cap tells whether the file goes on; reading no more than the file's
    // size avoids allocating the whole cap for a small file.
    const QByteArray data = file.read(std::min(file.size(), kMaxFileSize + 1));
    if (file.error() != QFileDevice::NoError)
        return LoadResult::Unreadable;
    if (data.size() > kMaxFileSize)
        return LoadResult::TooLarge;
    parse(data);
    return LoadResult::Loaded;
}

void IniFile::parse(QByteArrayView data)
{
    m_sections.clear();
    m_sections.emplace_back();
    m_hasByteOrderMark = data.startsWith(kByteOrderMark);
    if (m_hasByteOrderMark)
        data = data.sliced(kByteOrderMark.size());
    const qsizetype firstBreak = data.indexOf('\n');
    m_hasCrlfLineBreaks = firstBreak > 0 && data[firstBreak - 1] == '\r';
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype end = data.indexOf('\n', start);
        if (end < 0) {
            // The last line lacks its line break: it is written back with the file's own.
            addLine(lineOf(data.sliced(start).toByteArray()));
            break;
        }
        addLine(data.sliced(start, end - start));
        start = end + 1;
    }
    rebuildSectionIndex();
}

QByteArray IniFile::lineOf(QByteArray text) const
{
    if (m_hasCrlfLineBreaks)
        text.append('\r');
    return text;
}

void IniFile::addLine(QByteArrayView line)
{
    if (const auto name = sectionNameOf(line)) {
        Section section;
        section.header = line.toByteArray();
        section.foldedName = fold(*name);
        m_sections.push_back(std::move(section));
        return;
    }
    Section &section = m_sections.back();
    const bool beforeFirstHeader = m_sections.size() == 1;
    if (const auto key = keyOf(line); key && !beforeFirstHeader) {
        // Only the first line of a key is ever read or replaced; later ones are kept as text.
        const QString foldedKey = fold(*key);
        if (!section.keyIndex.contains(foldedKey)) {
            section.keyIndex.insert(foldedKey, qsizetype(section.entries.size()));
            section.entries.push_back({line.toByteArray(), true});
            return;
        }
    }
    if (!section.entries.empty() && !section.entries.back().isKey) {
        QByteArray &run = section.entries.back().text;
        run.append('\n');
        run.append(line);
    } else {
        section.entries.push_back({line.toByteArray(), false});
    }
}

void IniFile::rebuildSectionIndex()
{
    m_sectionIndex.clear();
    for (qsizetype i = 1; i < qsizetype(m_sections.size()); ++i) {
        if (!m_sectionIndex.contains(m_sections[i].foldedName))
            m_sectionIndex.insert(m_sections[i].foldedName, i);
    }
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    const auto it = m_sectionIndex.constFind(fold(name));
    return it == m_sectionIndex.cend() ? nullptr : &m_sections[*it];
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const Section *found = findSection(section);
    if (!found)
        return defaultValue;
    const auto it = found->keyIndex.constFind(fold(key));
    if (it == found->keyIndex.cend())
        return defaultValue;
    return valueOf(found->entries[*it].text);
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    const Section *found = findSection(section);
    return found && found->keyIndex.contains(fold(key));
}

qsizetype IniFile::keyCount(const QString &section) const
{
    const Section *found = findSection(section);
    return found ? found->keyIndex.size() : 0;
}

IniFile::Section &IniFile::sectionForWriting(const QString &name)
{
    const QString foldedName = fold(name);
    if (const auto it = m_sectionIndex.constFind(foldedName); it != m_sectionIndex.cend())
        return m_sections[*it];
    Section section;
    section.header = lineOf('[' + name.toUtf8() + ']');
    section.foldedName = foldedName;
    m_sectionIndex.insert(foldedName, qsizetype(m_sections.size()));
    return m_sections.emplace_back(std::move(section));
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Section &target = sectionForWriting(section);
    QByteArray line = lineOf(key.toUtf8() + '=' + encodedValue(value).toUtf8());
    const QString foldedKey = fold(key);
    if (const auto it = target.keyIndex.constFind(foldedKey); it != target.keyIndex.cend()) {
        target.entries[*it].text = std::move(line);
        return;
    }
    // A new key goes after the section's last key, before any blank lines that end it.
    std::vector<Entry> &entries = target.entries;
    const bool endsWithText = !entries.empty() && !entries.back().isKey;
    const qsizetype position = qsizetype(entries.size()) - (endsWithText ? 1 : 0);
    entries.insert(entries.begin() + position, Entry{std::move(line), true});
    target.keyIndex.insert(foldedKey, position);
}

void IniFile::eraseSection(const QString &section)
{
    const QString foldedName = fold(section);
    const auto named = [&](const Section &s) {
        return !s.header.isEmpty() && s.foldedName == foldedName;
    };
    m_sections.erase(std::remove_if(m_sections.begin() + 1, m_sections.end(), named),
                     m_sections.end());
    rebuildSectionIndex();
}

bool IniFile::save(QString *error) const
{
    QByteArray contents;
    if (m_hasByteOrderMark)
        contents.append(kByteOrderMark);
    for (const Section &section : m_sections) {
        if (!section.header.isEmpty())
            contents.append(section.header).append('\n');
        for (const Entry &entry : section.entries)
            contents.append(entry.text).append('\n');
    }
    std::optional<QString> failure = makePrivateDirectories(QFileInfo(m_path).absolutePath());
    if (!failure)
        failure = writeWholeFile(m_path, contents);
    if (failure && error)
        *error = *failure;
    return !failure;
}

} // namespace lupora
