// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/PaletteFiles.h"

#include "settings/IniFile.h"
#include "support/UnwrittenPipe.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Checks how favourites are written as palette text, read back from a file and merged into a list.
// The path runs from paletteText or writePalette through readGimpPalette to mergePalette; the last
// two return a variant that holds either the result or a QString with the reason for a refusal, so
// the tests look at which one is held before taking it out. Tests that touch the disk work in a
// temporary folder of their own. kOrange and kThree are constant samples shared between tests.
constexpr ColorRef kOrange = ColorRef::fromRgb(255, 140, 10);

FavoriteList favoritesOf(const QStringList &names, const QStringList &numbers)
{
    return FavoriteList(names, numbers);
}

// The third number cannot be read as a colour, so the writers have an entry to leave out. 16760576
// is 191 * 256 + 255 * 65536, that is red 0, green 191, blue 255.
const FavoriteList kThree = favoritesOf({"orange", "deep sky", "no colour"},
                                        {QString::number(kOrange.value()), "16760576", "abc"});

TEST(PaletteFiles, GimpPaletteText)
{
    // Channels are padded to three places and a tab parts them from the name. Three favourites
    // give two rows, since the one without a colour is dropped.
    EXPECT_EQ(paletteText(kThree, PaletteFormat::Gimp),
              "GIMP Palette\nName: Lupora favourites\nColumns: 0\n#\n"
              "255 140  10\torange\n"
              "  0 191 255\tdeep sky\n");
}

TEST(PaletteFiles, CssCustomPropertiesWithIdentifiersMadeValid)
{
    // Different names can end as the same identifier: "deep sky" and "deep/sky" both become
    // deep-sky, so the second gets the suffix -2. Letters beyond ASCII are kept, and a name with
    // nothing usable falls back to "color".
    const FavoriteList favorites =
        favoritesOf({"deep sky", "deep/sky", "Grün 2", "!!"}, {"16760576", "0", "65280", "255"});
    EXPECT_EQ(paletteText(favorites, PaletteFormat::Css),
              ":root {\n  --deep-sky: #00BFFF;\n  --deep-sky-2: #000000;\n"
              "  --Grün-2: #00FF00;\n  --color: #FF0000;\n}\n");
}

TEST(PaletteFiles, CssIdentifiers)
{
    // A character that cannot stand in an identifier becomes a dash, but none is left at either
    // end: "a=b;c:d" gives a-b-c-d, while "{};" leaves nothing and takes the fallback.
    const std::pair<const char *, const char *> cases[] = {
        {"plain", "plain"},
        {"two words", "two-words"},
        {"  blanks around  ", "blanks-around"},
        {"a=b;c:d", "a-b-c-d"},
        {"under_score-dash", "under_score-dash"},
        {"", "color"},
        {"{};", "color"},
    };
    for (const auto &[name, identifier] : cases)
        EXPECT_EQ(cssIdentifier(QString::fromUtf8(name)), QString::fromUtf8(identifier)) << name;
}

TEST(PaletteFiles, JsonNamesAndColours)
{
    // Parsed, not compared as text, so layout and key order do not matter. Text that is not valid
    // JSON would give an empty object and fail at the size check.
    const QJsonObject palette =
        QJsonDocument::fromJson(paletteText(kThree, PaletteFormat::Json)).object();
    const QJsonArray colors = palette.value(QStringLiteral("colors")).toArray();
    ASSERT_EQ(colors.size(), 2); // the entry without a colour is left out
    EXPECT_EQ(colors[0].toObject().value(QStringLiteral("name")).toString(),
              QStringLiteral("orange"));
    EXPECT_EQ(colors[0].toObject().value(QStringLiteral("color")).toString(),
              QStringLiteral("#FF8C0A"));
    EXPECT_EQ(colors[1].toObject().value(QStringLiteral("color")).toString(),
              QStringLiteral("#00BFFF"));
}

TEST(PaletteFiles, ExportThenImportGivesTheSameFavourites)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("favourites.gpl"));
    const FavoriteList favorites =
        favoritesOf({"orange", "a=b", "Grün", "  not trimmed?", "Red", "red"},
                    {QString::number(kOrange.value()), "1", "65280", "2", "255", "255"});
    ASSERT_EQ(writePalette(path, favorites, PaletteFormat::Gimp), std::nullopt);
    const auto read = readGimpPalette(path);
    // The streamed message is evaluated only when the check fails; otherwise std::get<QString>
    // would throw on a successful read.
    ASSERT_TRUE(std::holds_alternative<QList<PaletteEntry>>(read))
        << std::get<QString>(read).toStdString();
    FavoriteList imported;
    const auto merged = mergePalette(imported, std::get<QList<PaletteEntry>>(read));
    ASSERT_TRUE(std::holds_alternative<PaletteMerge>(merged));
    // Names come back trimmed; "Red" and "red" of one colour count as one.
    EXPECT_EQ(imported.names(), (QStringList{"orange", "a=b", "Grün", "not trimmed?", "Red"}));
    EXPECT_EQ(imported.numbers(),
              (QStringList{QString::number(kOrange.value()), "1", "65280", "2", "255"}));
    EXPECT_EQ(std::get<PaletteMerge>(merged).skipped, 1);
}

TEST(PaletteFiles, ImportAppendsAndSkipsWhatIsThere)
{
    FavoriteList favorites = favoritesOf({"Orange"}, {QString::number(kOrange.value())});
    const QList<PaletteEntry> entries = {{"orange", kOrange},     // there already
                                         {"orange", ColorRef(1)}, // another colour
                                         {"sky", ColorRef(16760576)},
                                         {"sky", ColorRef(16760576)}}; // twice in the file
    const auto merged = mergePalette(favorites, entries);
    ASSERT_TRUE(std::holds_alternative<PaletteMerge>(merged));
    // An entry is a repeat only if both its name, ignoring case, and its colour match one already
    // in the list, including one added by this same merge. Added and skipped together account for
    // all four entries.
    EXPECT_EQ(std::get<PaletteMerge>(merged).added, 2);
    EXPECT_EQ(std::get<PaletteMerge>(merged).skipped, 2);
    EXPECT_EQ(favorites.names(), (QStringList{"Orange", "orange", "sky"}));
    EXPECT_EQ(favorites.numbers(),
              (QStringList{QString::number(kOrange.value()), "1", "16760576"}));
}

TEST(PaletteFiles, PaletteNamesAsTheSettingsFileKeepsThem)
{
    // The second of each pair is the name to be kept. Line breaks and tabs inside a name become
    // blanks, the ends are trimmed, and an empty name or a lone dash gives way to the colour in
    // hex.
    const std::pair<QString, QString> cases[] = {
        {"a=b", "a=b"}, // a value is all after the key's "="
        {"two\rlines", "two lines"},
        {"tab\there", "tab here"},
        {QString::fromUtf8("para\u2029graph"), "para graph"},
        {"  padded\t", "padded"},
        {"", "#FF8C0A"},
        {"-", "#FF8C0A"}, // would draw as a separator
        {QString(150, QLatin1Char('x')), QString(kMaxFavoriteNameLength, QLatin1Char('x'))},
    };
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("Lupora.ini")));
    for (const auto &[name, kept] : cases) {
        const QString favorite = favoriteNameFromPalette(name, kOrange);
        EXPECT_EQ(favorite, kept) << name.toStdString();
        // And the settings file gives it back as it is.
        ini.writeString(QStringLiteral("ColorInfo.cbFavoriteColors_Items"), QStringLiteral("Item0"),
                        favorite);
        // Saved and then loaded through a second IniFile, so the check covers what reached the
        // disk and not what the first object still holds in memory.
        ASSERT_TRUE(ini.save());
        IniFile reread(ini.path());
        ASSERT_EQ(reread.load(), IniFile::LoadResult::Loaded);
        EXPECT_EQ(reread.readString(QStringLiteral("ColorInfo.cbFavoriteColors_Items"),
                                    QStringLiteral("Item0"), QString()),
                  favorite);
    }
}

// The colours repeat after 65536 lines, but the running number in the name keeps every entry
// distinct, so none can be skipped as a repeat. A line takes at most 17 bytes, about 1.7 MB in
// all, which stays under the size limit and leaves the number of colours as the reason for
// refusal.
QByteArray hundredThousandColours()
{
    QByteArray text = "GIMP Palette\n";
    for (int i = 0; i < 100'000; ++i)
        text += QByteArray::number(i % 256) + ' ' + QByteArray::number(i / 256 % 256) + " 7 c" +
                QByteArray::number(i) + '\n';
    return text;
}

// The filler alone has the size of the limit, so the 13 bytes of the first line take the file past
// it. It is one long comment line, which leaves only the size to object to.
QByteArray hugeFile()
{
    QByteArray text = "GIMP Palette\n";
    text += QByteArray(kMaxPaletteFileSize, '#');
    return text;
}

// One file that must be refused, with its raw bytes and a part of the expected message.
struct Hostile
{
    const char *name;
    QByteArray contents;
    const char *reason;
};

TEST(PaletteFiles, HostileFilesLeaveTheFavouritesAsTheyWere)
{
    const Hostile cases[] = {
        {"binary: a PNG signature", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "it is not a text file"},
        {"a NUL in a text", QByteArray("GIMP Palette\n1 2 3 a\0b\n", 23), "it is not a text file"},
        {"not UTF-8", "GIMP Palette\n1 2 3 \xff\xfe\n", "it is not a text file"},
        {"larger than the limit", hugeFile(), "larger than 4 MB"},
        {"another palette format", "JASC-PAL\n0100\n1\n255 0 0\n",
         "does not begin with the line \"GIMP Palette\""},
        {"empty", "", "does not begin with the line \"GIMP Palette\""},
        {"malformed lines, one good",
         "GIMP Palette\n255 0 0 red\nred 0 0\n256 0 0 x\n0 0\n1 2 3x\n",
         "lines 3, 4, 5, 6 are not a colour"},
        {"one malformed line", "GIMP Palette\r\n1 2 3 a\r\n-1 2 3 b\r\n", "line 3 is not a colour"},
        {"twelve malformed lines", "GIMP Palette\n" + QByteArray("x\n").repeated(12),
         "lines 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 2 more are not"},
        {"100,000 colours", hundredThousandColours(), "at most 1000 are kept"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.gpl"));
    for (const Hostile &c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.contents);
        // Closing flushes what QFile has buffered; without it the reader could find the file empty
        // or cut short.
        file.close();

        FavoriteList favorites = favoritesOf({"kept"}, {"42"});
        QString reason;
        const auto read = readGimpPalette(path);
        // The refusal may come from either step. A file that can be read must then fail in the
        // merge, and the reason is taken from there.
        if (const QString *why = std::get_if<QString>(&read)) {
            reason = *why;
        } else {
            const auto merged = mergePalette(favorites, std::get<QList<PaletteEntry>>(read));
            ASSERT_TRUE(std::holds_alternative<QString>(merged));
            reason = std::get<QString>(merged);
        }
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
        // A refused merge must add nothing at all, not even the entries that would still have
        // fitted.
        EXPECT_EQ(favorites.names(), QStringList{"kept"});
        EXPECT_EQ(favorites.numbers(), QStringList{"42"});
    }
}

TEST(PaletteFiles, MissingFileAndUnwritablePlaceSayWhy)
{
    QTemporaryDir dir;
    const auto read = readGimpPalette(dir.filePath(QStringLiteral("missing.gpl")));
    ASSERT_TRUE(std::holds_alternative<QString>(read));
    EXPECT_TRUE(std::get<QString>(read).contains(QLatin1String("missing.gpl")));
    // A pipe chosen by mistake is refused at once rather than waited on.
    const QString pipe = dir.filePath(QStringLiteral("pipe.gpl"));
    const testing::UnwrittenPipe unwritten(pipe);
    ASSERT_TRUE(unwritten.isMade());
    const auto fromPipe = readGimpPalette(pipe);
    ASSERT_TRUE(std::holds_alternative<QString>(fromPipe));
    EXPECT_EQ(std::get<QString>(fromPipe),
              QStringLiteral("Cannot import \"%1\": not a file").arg(pipe));
    EXPECT_FALSE(unwritten.hadToRelease());
    // The folder in this path is never made, so the file cannot be created and the message has to
    // name it.
    const std::optional<QString> written = writePalette(
        dir.filePath(QStringLiteral("no folder/palette.gpl")), kThree, PaletteFormat::Gimp);
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(written->contains(QLatin1String("palette.gpl"))) << written->toStdString();
}

TEST(PaletteFiles, CommentsHeadersAndBlankLinesAreNotColours)
{
    const auto parsed = parseGimpPalette("GIMP Palette\nName: Test\nColumns: 4\n# a comment\n\n"
                                         "  255\t140 10   Orange  peel \n0 0 0\n");
    ASSERT_TRUE(std::holds_alternative<QList<PaletteEntry>>(parsed));
    // The colour line mixes a tab with runs of blanks between its numbers. The name loses the
    // blanks at its ends but keeps the two inside, and a colour without a name is called by its
    // hex form.
    EXPECT_EQ(std::get<QList<PaletteEntry>>(parsed),
              (QList<PaletteEntry>{{"Orange  peel", kOrange}, {"#000000", ColorRef(0)}}));
}

} // namespace
} // namespace lupora
