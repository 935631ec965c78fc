// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace lupora {

// A settings file of "[Section]" headers and "Key=Value" lines, UTF-8.
//
// Sections and keys are looked up without regard to case; when a name occurs twice the first
// occurrence counts. Lines the program does not write (comments, blank lines, garbage, duplicate
// keys) are kept byte for byte. Changes stay in memory until save(), which replaces the file
// atomically.
class IniFile
{
public:
    // Longest value readString() returns, in UTF-16 code units; longer values are cut.
    static constexpr qsizetype kMaxValueLength = 2047;
    // A larger file is not read at all, so that a runaway file cannot exhaust memory. A real
    // settings file stays far below: a history of thousands of pictures takes well under a
    // megabyte.
    static constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;

    enum class LoadResult {
        Loaded,     // the whole file, or no file
        Unreadable, // an existing file that could not be read, or is no regular file
        TooLarge,   // longer than kMaxFileSize
    };

    explicit IniFile(QString path);

    QString path() const { return m_path; }

    // Reads the whole file, replacing what is in memory; a missing file reads as empty. A file
    // that is not Loaded leaves the contents empty: a caller must not save over a file it has
    // not seen whole.
    LoadResult load();

    // The value after the first "=" of the key's line, blanks around it removed, one pair of
    // matching surrounding quotes ("..." or '...') removed, cut to kMaxValueLength.
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    bool hasKey(const QString &section, const QString &key) const;
    // Number of distinct keys in the section (0 when it does not exist).
    qsizetype keyCount(const QString &section) const;

    // Replaces the key's line in place, or adds it at the end of its section, or adds the
    // section at the end of the file; the lines written end as the file's first line does (CRLF
    // or LF). A value that begins and ends with the same kind of quote gets one further pair of
    // double quotes so that reading returns it unchanged. Line breaks inside the value become
    // blanks, so a value can never start a line of its own.
    void writeString(const QString &section, const QString &key, const QString &value);
    // Removes every section of that name: headers and all their lines.
    void eraseSection(const QString &section);

    // Replaces the file with the contents in memory, creating its missing directories private
    // to the user (0700). The old file is replaced only once the new one is completely written
    // and synced, then the directory is synced, so a crash, a kill or a full disk leaves either
    // the old or the new file. The new file keeps the old one's permissions; a symbolic link is
    // kept and its target replaced. Returns false on failure, with the reason, naming the file
    // or folder, in `error` when given.
    bool save(QString *error = nullptr) const;

private:
    // A key line, or a run of consecutive lines that hold no key the file looks up. Lines are
    // held without their final "\n" but with a "\r" before it, so that they are written back
    // byte for byte; a line the program makes gets that "\r" in a CRLF file (lineOf()).
    struct Entry
    {
        QByteArray text; // a run joins its lines with "\n"
        bool isKey = false;
    };
    struct Section
    {
        QByteArray header; // the raw "[Name]" line; empty for the lines before the first header
        QString foldedName;
        std::vector<Entry> entries;
        QHash<QString, qsizetype> keyIndex; // folded key -> its entry
    };

    void parse(QByteArrayView data);
    void addLine(QByteArrayView line);
    const Section *findSection(const QString &name) const;
    Section &sectionForWriting(const QString &name);
    void rebuildSectionIndex();
    QByteArray lineOf(QByteArray text) const;

    QString m_path;
    bool m_hasByteOrderMark = false;
    bool m_hasCrlfLineBreaks = false;
    std::vector<Section> m_sections;          // the first one holds the lines before any header
    QHash<QString, qsizetype> m_sectionIndex; // folded name -> first section of that name
};

} // namespace lupora
