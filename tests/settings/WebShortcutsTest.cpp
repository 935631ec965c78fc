// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The web shortcuts' addresses: the defaults, the keyword search's address, and the settings
// section that overrides them.
#include "settings/WebShortcuts.h"

#include "SettingsTestFiles.h"

#include <QSet>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Checks the addresses that the shortcuts and the keyword search open. Typed words are trimmed,
// percent-encoded and put between a fixed beginning and ending, so they cannot change the host or
// add a query. The defaults are checked one by one for https, unique names and the absence of
// tracking parameters. The last tests write a settings file, read it through fromFile() and see
// which entries replace a default and which are ignored.
struct KeywordCase
{
    const char *name;
    const char *typed;
    const char *inserted; // between the prefix and the suffix; null when nothing is opened
};

class KeywordSearchAddress : public testing::TestWithParam<KeywordCase>
{
};

TEST_P(KeywordSearchAddress, TrimsAndEncodesTheWords)
{
    const KeywordCase &c = GetParam();
    const QString address =
        keywordSearchAddress(QStringLiteral("https://s.example/"), QString::fromUtf8(c.typed),
                             QStringLiteral("_W0QQfclZ4"));
    // A null pointer stands for no address at all, which must be empty rather than the prefix and
    // suffix with nothing between them.
    if (c.inserted == nullptr) {
        EXPECT_TRUE(address.isEmpty()) << address.toStdString();
        return;
    }
    EXPECT_EQ(address.toStdString(), std::string("https://s.example/") + c.inserted + "_W0QQfclZ4");
}

// The quoted case shows the steps: the double quote becomes %22, 50 stays, the percent sign
// becomes %25, the blank %20 and the single quote %27. The literal with the umlaut is split
// because the b and e after \xBC are hexadecimal digits and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Words, KeywordSearchAddress,
    testing::Values(
        KeywordCase{"BlanksAroundAreRemovedInnerOnesKept", "  blue glass ", "blue%20glass"},
        KeywordCase{"RunsOfInnerBlanksStay", "a  b", "a%20%20b"},
        KeywordCase{"TabsAndLineBreaksAroundAreRemoved", "\t\nlamp\r\n", "lamp"},
        KeywordCase{"NothingTyped", "", nullptr}, KeywordCase{"OnlyBlanks", "   \t ", nullptr},
        KeywordCase{"QueryFragmentAndPathCharactersAreEncoded", "a?b=c&d#e/f",
                    "a%3Fb%3Dc%26d%23e%2Ff"},
        KeywordCase{"QuotesAndPercentAreEncoded", "\"50%\" 'off'", "%2250%25%22%20%27off%27"},
        KeywordCase{"UnreservedCharactersStayAsTheyAre", "a-b.c_d~e", "a-b.c_d~e"},
        KeywordCase{"OtherLettersAreEncodedAsUtf8",
                    "Glas \xC3\xBC"
                    "ber",
                    "Glas%20%C3%BCber"},
        KeywordCase{"AnotherHostCannotBeTypedIn", "@evil.example", "%40evil.example"}),
    [](const testing::TestParamInfo<KeywordCase> &info) { return std::string(info.param.name); });

TEST(WebShortcutAddresses, KeywordSearchStaysOnTheSearchHost)
{
    const auto url = WebShortcutAddresses().keywordSearch(QStringLiteral(" x?y#z@other.example "));
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->host().toStdString(), "search.ebay.com");
    EXPECT_FALSE(url->hasQuery());
    EXPECT_FALSE(url->hasFragment());
    // path() gives the decoded text, so the typed ?, # and @ appear as themselves here. That they
    // are in the path at all shows they were encoded in the address; a bare ? would have started
    // the query.
    EXPECT_EQ(url->path().toStdString(), "/x?y#z@other.example_W0QQfclZ4");
}

TEST(WebShortcutAddresses, DefaultsLeadStraightToTheirDestinations)
{
    // Parameters by which a link would credit or track someone: none of them may appear.
    const QStringList tracking{
        "campid", "customid", "mkcid", "mkrid", "mkevt",      "toolid",     "siteid",       "afepn",
        "pub",    "ref",      "aid",   "sid",   "utm_source", "utm_medium", "utm_campaign", "loc"};
    const WebShortcutAddresses addresses;
    QSet<QString> names;
    // Both lists share one set of names, because address() looks an item up by its name alone and
    // a name used in both lists would be ambiguous.
    for (auto items : {eBayShortcuts(), artShortcuts()}) {
        for (const WebShortcut &item : items) {
            // Separators are skipped because they lead nowhere.
            if (item.isSeparator())
                continue;
            const QString name = QString::fromLatin1(item.name);
            EXPECT_FALSE(names.contains(name)) << item.name << " twice";
            names.insert(name);
            const QUrl url = addresses.address(name);
            EXPECT_TRUE(isWebAddress(url)) << item.name;
            EXPECT_EQ(url.scheme().toStdString(), "https") << item.name;
            for (const auto &[key, value] : QUrlQuery(url).queryItems())
                EXPECT_FALSE(tracking.contains(key.toLower()))
                    << item.name << ": " << key.toStdString();
        }
    }
    // Also makes sure that the loops above ran over real items. The number has to change when a
    // shortcut is added or removed.
    EXPECT_EQ(names.size(), 20);
    // An unknown name gives an empty address, not some other default.
    EXPECT_TRUE(addresses.address(QStringLiteral("NoSuchItem1")).isEmpty());
}

class WebShortcutOverrides : public testing::Test
{
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Lupora.ini")); }
    // Overwrites the file on each call and reads it back from disk, so the text goes through the
    // same parsing as a user's settings.
    WebShortcutAddresses read(const QByteArray &text)
    {
        writeFile(path(), text);
        return WebShortcutAddresses::fromFile(path());
    }
};

TEST_F(WebShortcutOverrides, AWebAddressReplacesTheDefaultOthersAreIgnored)
{
    // The first entry is in another section and must not count. Section and key names match in any
    // case. The values refused are those with a scheme other than http or https, without a scheme,
    // without a host, empty, or with a blank in the host.
    const WebShortcutAddresses addresses =
        read("[TForm1]\nArtPrints1=https://ignored.example/\n"
             "[webshortcuts]\n"
             "artprints1=https://example.org/prints\n"
             "ArtPaintings1=  \"http://example.org/paintings\"  \n"
             "ArtPosters1=file:///etc/passwd\n"
             "ArtPhotography1=javascript:alert(1)\n"
             "USCoins1=/relative/path\n"
             "USPaperMoney1=https://\n"
             "VaselineGlass1=\n"
             "EBSQArt1=https://exa mple.org/\n");
    EXPECT_EQ(addresses.address("ArtPrints1").toString().toStdString(),
              "https://example.org/prints");
    // The blanks around the value and then the quotes are removed before the address is judged.
    EXPECT_EQ(addresses.address("ArtPaintings1").toString().toStdString(),
              "http://example.org/paintings");
    // A refused entry leaves the default of that shortcut in place; it does not blank the address
    // or spoil the accepted entries.
    for (const char *kept : {"ArtPosters1", "ArtPhotography1", "USCoins1", "USPaperMoney1",
                             "VaselineGlass1", "EBSQArt1"})
        EXPECT_EQ(addresses.address(QLatin1String(kept)),
                  WebShortcutAddresses().address(QLatin1String(kept)))
            << kept;
}

TEST_F(WebShortcutOverrides, TheKeywordSearchTakesItsBeginningAndEndingFromTheSettings)
{
    // Only the typed words are encoded. The ?, = and & from the settings keep their meaning, so
    // here the words do end up in a query.
    const WebShortcutAddresses addresses = read(
        "[WebShortcuts]\nKeywordSearch1=https://example.org/find?q=\nKeywordSearch1Suffix=&n=50\n");
    EXPECT_EQ(addresses.keywordSearch(QStringLiteral(" blue glass "))
                  ->toString(QUrl::FullyEncoded)
                  .toStdString(),
              "https://example.org/find?q=blue%20glass&n=50");
}

TEST_F(WebShortcutOverrides, AMissingOrUnreadableFileGivesTheDefaults)
{
    const QUrl prints = WebShortcutAddresses().address(QStringLiteral("ArtPrints1"));
    // No file has been written yet, so this is the missing one; the second check below covers a
    // path that exists but cannot be read.
    EXPECT_EQ(WebShortcutAddresses::fromFile(path()).address(QStringLiteral("ArtPrints1")), prints);
    ASSERT_TRUE(QDir().mkpath(path())); // a folder where the file should be
    EXPECT_EQ(WebShortcutAddresses::fromFile(path()).address(QStringLiteral("ArtPrints1")), prints);
}

} // namespace
} // namespace lupora
