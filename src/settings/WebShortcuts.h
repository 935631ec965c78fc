// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

#include <optional>
#include <span>

namespace lupora {

class IniFile;

// One item of a "Look For Images" submenu: a web address to open, or a separator.
struct WebShortcut
{
    // The menu item's object name, also its key in the settings; null for a separator.
    const char *name = nullptr;
    const char *caption = nullptr;
    // Where the item leads unless the settings say otherwise: straight to the destination, with
    // no referral or tracking parameters of anyone's.
    const char *address = nullptr;

    bool isSeparator() const { return name == nullptr; }
};

// The items of the submenus "eBay" and "Art", in menu order.
std::span<const WebShortcut> eBayShortcuts();
std::span<const WebShortcut> artShortcuts();

// The keyword search's item. Its address is the beginning of the search address; the words and
// a fixed ending complete it.
inline constexpr char kKeywordSearchName[] = "KeywordSearch1";
inline constexpr char kKeywordSearchSuffix[] = "_W0QQfclZ4";

// The settings section that overrides the addresses. Its keys are the items' object names, and
// one more for the keyword search's ending:
//
//   [WebShortcuts]
//   ArtPrints1=https://www.example.com/art-prints
//   KeywordSearch1=https://search.example.com/
//   KeywordSearch1Suffix=
//
// An override that is not an absolute http or https address is ignored and the default stays:
// nothing in the file can make a menu item start a program or open a local file.
inline constexpr char kWebShortcutsSection[] = "WebShortcuts";
inline constexpr char kKeywordSearchSuffixKey[] = "KeywordSearch1Suffix";

// The keyword search's address: `prefix`, the words without the blanks around them and
// percent-encoded, then `suffix`. Every character of the words but letters, digits and "-._~"
// is encoded, so that what is typed stays a part of the path and can never add a query, a
// fragment or another host. Empty when nothing but blanks was typed.
QString keywordSearchAddress(const QString &prefix, const QString &words, const QString &suffix);

// Whether a text is an address a menu item may open: absolute http or https with a host.
bool isWebAddress(const QUrl &url);

// The addresses in effect: the defaults, overridden by section "WebShortcuts" of the settings.
class WebShortcutAddresses
{
public:
    WebShortcutAddresses(); // the defaults alone
    explicit WebShortcutAddresses(const IniFile &settings);
    // Reads the settings file; a missing or unreadable file gives the defaults.
    static WebShortcutAddresses fromFile(const QString &path);

    // The address of the named item; an empty URL for a name that is no item.
    QUrl address(const QString &name) const;
    // The keyword search for the typed words; nothing when they are only blanks.
    std::optional<QUrl> keywordSearch(const QString &words) const;

private:
    QHash<QString, QString> m_addresses; // object name -> address
    QString m_keywordSuffix = QLatin1String(kKeywordSearchSuffix);
};

} // namespace lupora
