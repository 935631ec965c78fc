// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"
#include "settings/SettingsTestFiles.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace lupora {
namespace {

// Hand-edited or damaged files: each holds the section [TForm1] with Good=yes somewhere, which
// must still be read; loading never hangs or crashes.
struct DamagedFile
{
    const char *name;
    // The bytes are built when the test body calls this, so the parameter list does not hold all
    // the multi-megabyte contents at once.
    std::function<QByteArray()> contents;
};

// The header has to start a line of its own, so a fixture that puts bytes before this must end
// them with a line break.
const QByteArray kGoodSection = "[TForm1]\nGood=yes\n";

QByteArray randomBytes(qsizetype size)
{
    // Leaving the array uninitialized is fine only because the loop below writes each byte before
    // anything reads it.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(1234); // fixed seed: the same bytes on every run
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

class DamagedSettingsFile : public ::testing::TestWithParam<DamagedFile>
{
protected:
    QTemporaryDir m_dir;
};

TEST_P(DamagedSettingsFile, TheIntactSectionStillApplies)
{
    const QString path = m_dir.filePath(QStringLiteral("Lupora.ini"));
    writeFile(path, GetParam().contents());
    IniFile ini(path);
    // Damage elsewhere in the file is no load failure: even the binary fixtures must give Loaded,
    // and without that the value below would mean nothing.
    ASSERT_EQ(ini.load(), IniFile::LoadResult::Loaded);
    // The default is empty, so a lost key cannot pass for yes. In the fixtures with a stray
    // Good=no ahead of the section, reading no would mean that line had been counted as part of
    // TForm1.
    EXPECT_EQ(ini.readString(QStringLiteral("TForm1"), QStringLiteral("Good"), {}), "yes");
}

// QByteArrayLiteral takes its length from the literal and so keeps the embedded NUL bytes; a
// QByteArray made from a plain character pointer would end at the first one, after "[A]\nK".
INSTANTIATE_TEST_SUITE_P(
    Fixtures, DamagedSettingsFile,
    ::testing::Values(
        DamagedFile{"binary_garbage_before_the_section",
                    [] { return randomBytes(64 * 1024) + "\n" + kGoodSection; }},
        DamagedFile{"binary_garbage_after_the_section",
                    [] { return kGoodSection + randomBytes(64 * 1024); }},
        DamagedFile{
            "nul_bytes_in_other_lines",
            [] { return QByteArrayLiteral("[A]\nK\0ey=va\0lue\n\0\0\0\n") + kGoodSection; }},
        DamagedFile{"invalid_utf8_in_names_and_values",
                    [] { return "[\xC3\x28]\n\xFF\xFE=\xED\xA0\x80\n" + kGoodSection; }},
        DamagedFile{"crlf_line_endings", [] { return QByteArray("[TForm1]\r\nGood=yes\r\n"); }},
        DamagedFile{"no_line_break_at_the_end", [] { return QByteArray("[TForm1]\nGood=yes"); }},
        DamagedFile{"section_header_without_closing_bracket",
                    [] { return "[Broken\nGood=no\n" + kGoodSection; }},
        DamagedFile{"keys_before_any_section", [] { return "Good=no\n" + kGoodSection; }},
        DamagedFile{"a_million_empty_lines",
                    [] { return QByteArray(1024 * 1024, '\n') + kGoodSection; }},
        DamagedFile{
            "line_of_several_megabytes",
            [] { return "[A]\nHuge=" + QByteArray(5 * 1024 * 1024, 'h') + "\n" + kGoodSection; }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IniFileLimits, ALineOfSeveralMegabytesReadsAsItsFirst2047Characters)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lupora.ini"));
    // The value alone is 5 * 1024 * 1024 = 5242880 characters long, and the line is still well
    // formed, so loading must succeed and only the value is cut.
    writeFile(path, "[A]\nHuge=" + QByteArray(5 * 1024 * 1024, 'h') + "\n");
    IniFile ini(path);
    ASSERT_EQ(ini.load(), IniFile::LoadResult::Loaded);
    EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("Huge"), {}),
              QString(IniFile::kMaxValueLength, QLatin1Char('h')));
}

struct CapCase
{
    const char *name;
    // Size of the whole file in bytes, with the head and the tail included.
    qint64 size;
    IniFile::LoadResult result;
};

class IniFileCap : public ::testing::TestWithParam<CapCase>
{
protected:
    QTemporaryDir m_dir;
};

// Read in part, a file would lose what lies beyond the cap at the next save.
TEST_P(IniFileCap, AFileIsReadWholeOrNotAtAll)
{
    const QString path = m_dir.filePath(QStringLiteral("Lupora.ini"));
    const QByteArray head = "[A]\nEarly=1\n";
    const QByteArray tail = "\n[Late]\nK=v\n";
    // Head and tail are 12 bytes each, so size - 24 semicolons fill the gap. They form one long
    // comment line, which the line break at the start of the tail ends; without that break [Late]
    // would be part of the comment.
    writeFile(path, head + QByteArray(GetParam().size - head.size() - tail.size(), ';') + tail);
    IniFile ini(path);
    // A mismatch does not end the test here, so the two key checks below still report what was
    // read.
    EXPECT_EQ(ini.load(), GetParam().result);
    const bool read = GetParam().result == IniFile::LoadResult::Loaded;
    // Early stands in the first bytes of the file and K in the last. Both must be there or both
    // missing: finding only Early would mean the file was read in part.
    EXPECT_EQ(ini.hasKey(QStringLiteral("A"), QStringLiteral("Early")), read);
    EXPECT_EQ(ini.hasKey(QStringLiteral("Late"), QStringLiteral("K")), read);
}

// The cap itself is still allowed; the first size refused is kMaxFileSize + 1.
INSTANTIATE_TEST_SUITE_P(Sizes, IniFileCap,
                         ::testing::Values(CapCase{"exactly_the_cap", IniFile::kMaxFileSize,
                                                   IniFile::LoadResult::Loaded},
                                           CapCase{"one_byte_beyond_the_cap",
                                                   IniFile::kMaxFileSize + 1,
                                                   IniFile::LoadResult::TooLarge}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
