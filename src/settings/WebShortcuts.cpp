// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WebShortcuts.h"

#include "settings/IniFile.h"

namespace lupora {

namespace {

// The auction site's searches carry the words ("_nkw") and the category's number ("_sacat").
constexpr WebShortcut kEBay[] = {
    {"eBaycom1", "eBay.com", "https://www.ebay.com/"},
    {},
    {kKeywordSearchName, "Keyword Search", "https://search.ebay.com/"},
    {},
    {"ArtPrints1", "Art - Prints", "https://www.ebay.com/sch/i.html?_nkw=art&_sacat=360"},
    {"ArtPaintings1", "Art - Paintings", "https://www.ebay.com/sch/i.html?_nkw=art&_sacat=551"},
    {"ArtSelfRepresenting1", "Art - Self Representing",
     "https://www.ebay.com/sch/i.html?_nkw=art&_sacat=60435"},
    {"ArtPosters1", "Art - Posters", "https://www.ebay.com/sch/i.html?_nkw=art&_sacat=28009"},
    {"ArtPhotography1", "Art - Photography",
     "https://www.ebay.com/sch/i.html?_nkw=art&_sacat=2211"},
    {},
    {"UnusualAnimals1", "Unusual - Animals",
     "https://www.ebay.com/sch/i.html?_nkw=unusual&_sacat=1335"},
    {"UnusualEverythingElse1", "Unusual - Everything Else",
     "https://www.ebay.com/sch/i.html?_nkw=unusual&_sacat=99"},
    {"UnusualHomeDecor1", "Unusual - Home Decor",
     "https://www.ebay.com/sch/i.html?_nkw=unusual&_sacat=10033"},
    // Live auctions: the auction-format listings of every category.
    {"UnusualLiveAuctions1", "Unusual - Live Auctions",
     "https://www.ebay.com/sch/i.html?_nkw=unusual&LH_Auction=1"},
    {"UnusualPhotographicImages1", "Unusual - Photographic Images",
     "https://www.ebay.com/sch/i.html?_nkw=unusual&_sacat=14277"},
    {"UnusualPotteryChina1", "Unusual - Pottery & China",
     "https://www.ebay.com/sch/i.html?_nkw=unusual&_sacat=18875"},
    {"UnusualVintageAntique1", "Unusual - Vintage, Antique",
     "https://www.ebay.com/sch/i.html?_nkw=unusual&_sacat=48579"},
    {},
    {"USCoins1", "US Coins", "https://www.ebay.com/sch/i.html?_nkw=money&_sacat=253"},
    {"USPaperMoney1", "US Paper Money", "https://www.ebay.com/sch/i.html?_nkw=money&_sacat=3412"},
    {},
    {"VaselineGlass1", "Vaseline Glass",
     "https://www.ebay.com/sch/i.html?_nkw=vaseline+glass&_sacat=50693"},
};

// Names must be unique across both tables, since they share one hash and a later duplicate would
// replace the earlier address. Renaming an item also cuts it off from an override stored under the
// old name.
constexpr WebShortcut kArt[] = {
    {"ArtPrintCollection1", "Art Print Collection", "https://www.art.com/"},
    {"AllPosterscom1", "AllPosters.com", "https://www.allposters.com/"},
    {"EBSQArt1", "EBSQ Art", "https://www.ebsqart.com/"},
};

} // namespace

std::span<const WebShortcut> eBayShortcuts()
{
    // The table has static storage, so the span stays valid for the whole run.
    return kEBay;
}

std::span<const WebShortcut> artShortcuts()
{
    return kArt;
}

QString keywordSearchAddress(const QString &prefix, const QString &words, const QString &suffix)
{
    const QString trimmed = words.trimmed();
    if (trimmed.isEmpty())
        return {};
    // Percent-encoding yields plain ASCII, with other characters encoded as their UTF-8 bytes, so
    // the Latin-1 conversion loses nothing. " red cup " becomes "red%20cup" between prefix and
    // suffix.
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(trimmed)) + suffix;
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

// Separators have a null name and address, so they must be skipped before either is used as a
// string.
WebShortcutAddresses::WebShortcutAddresses()
{
    for (auto items : {eBayShortcuts(), artShortcuts()}) {
        for (const WebShortcut &item : items) {
            if (!item.isSeparator())
                m_addresses.insert(QLatin1String(item.name), QLatin1String(item.address));
        }
    }
}

// The delegated constructor fills in the defaults first, and the loop then visits just those
// names. Other keys in the section are therefore ignored, and since values change but no entry is
// added, the iterators stay valid.
WebShortcutAddresses::WebShortcutAddresses(const IniFile &settings) : WebShortcutAddresses()
{
    const QString section = QLatin1String(kWebShortcutsSection);
    for (auto it = m_addresses.begin(); it != m_addresses.end(); ++it) {
        if (!settings.hasKey(section, it.key()))
            continue;
        const QString value = settings.readString(section, it.key(), QString());
        // A refused override leaves the default in place for that item alone; the remaining items
        // are still checked.
        if (isWebAddress(QUrl(value, QUrl::StrictMode)))
            it.value() = value;
    }
    const QString suffixKey = QLatin1String(kKeywordSearchSuffixKey);
    // An empty suffix is a real setting that removes the ending, so the test is whether the key
    // exists, not whether its value is empty. Its text is not checked here; keywordSearch() judges
    // the finished address.
    if (settings.hasKey(section, suffixKey))
        m_keywordSuffix = settings.readString(section, suffixKey, QString());
}

WebShortcutAddresses WebShortcutAddresses::fromFile(const QString &path)
{
    IniFile settings(path);
    // A missing file counts as Loaded and yields the defaults through the empty settings; an
    // unreadable or too large one yields them directly.
    if (settings.load() != IniFile::LoadResult::Loaded)
        return {};
    return WebShortcutAddresses(settings);
}

QUrl WebShortcutAddresses::address(const QString &name) const
{
    const auto found = m_addresses.constFind(name);
    // Parsed in the same strict mode that accepted the overrides, so an address is judged and
    // opened under the same rules. Names are matched with regard to case here, unlike the keys in
    // the file.
    return found == m_addresses.cend() ? QUrl() : QUrl(*found, QUrl::StrictMode);
}

// Gives nothing in two cases: no words were typed, or the joined text is no web address, for
// instance because a suffix holds a "%" without two hexadecimal digits after it. Callers cannot
// tell the two apart.
std::optional<QUrl> WebShortcutAddresses::keywordSearch(const QString &words) const
{
    const QString address = keywordSearchAddress(
        m_addresses.value(QLatin1String(kKeywordSearchName)), words, m_keywordSuffix);
    if (address.isEmpty())
        return std::nullopt;
    // The suffix comes from the settings as it is: what it makes must still be a web address.
    QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url))
        return std::nullopt;
    return url;
}

} // namespace lupora
