// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SettingsFileBuilder.h"

namespace lupora::testing {

// Only stores the pair; no text is made until text() runs, so calls can be chained in any order. A
// key given twice is written twice.
SettingsFileBuilder &SettingsFileBuilder::value(const QString &key, const QString &text)
{
    m_values.append({key, text});
    return *this;
}

// Takes plain ints too, by conversion, as historySettings() does with `selected`. A bool would
// also land here and be written as 1 or 0, which is why flag() exists.
SettingsFileBuilder &SettingsFileBuilder::value(const QString &key, qint64 number)
{
    return value(key, QString::number(number));
}

SettingsFileBuilder &SettingsFileBuilder::flag(const QString &key, bool on)
{
    return value(key, on ? QStringLiteral("True") : QStringLiteral("False"));
}

SettingsFileBuilder &SettingsFileBuilder::list(const QString &key, const QStringList &items)
{
    m_lists.append({key, items});
    return *this;
}

// Values come before lists, however the calls were mixed, because a line belongs to the section
// header above it. A list "A" of x and y gives "[TForm1.A]", "Count=2", "Item0=x", "Item1=y"; an
// empty one still gets its section, with Count=0. Nothing is escaped, so a line break inside a
// value would start a new line.
QByteArray SettingsFileBuilder::text() const
{
    QString ini = QStringLiteral("[TForm1]\n");
    for (const auto &[key, text] : m_values)
        ini += key + QLatin1Char('=') + text + QLatin1Char('\n');
    for (const auto &[key, items] : m_lists) {
        ini += QStringLiteral("[TForm1.") + key + QStringLiteral("]\nCount=") +
               QString::number(items.size()) + QLatin1Char('\n');
        for (qsizetype i = 0; i < items.size(); ++i)
            ini += QStringLiteral("Item") + QString::number(i) + QLatin1Char('=') + items[i] +
                   QLatin1Char('\n');
    }
    return ini.toUtf8();
}

SettingsFileBuilder historySettings(const QStringList &entries, const QStringList &detailLines,
                                    int selected)
{
    QStringList marked;
    // The mark goes on the entries only: "/a.png" is stored as "~/a.png", while the detail lines
    // stay as given.
    for (const QString &path : entries)
        marked << QLatin1Char('~') + path;
    SettingsFileBuilder settings;
    settings.value(QStringLiteral("NormPos"), QStringLiteral("50,50,660,500"))
        .value(QStringLiteral("lblHistoryItemIndex_Caption"), selected)
        .list(QStringLiteral("RecordDetails_Strings"), detailLines)
        .list(QStringLiteral("lbHistory_Items"), marked);
    return settings;
}

SettingsFileBuilder settingsShowingFile(const QString &path, int zoom)
{
    // arg() binds to the literal before the path is joined on, so a "%1" inside the path is left
    // alone.
    SettingsFileBuilder settings =
        historySettings({path}, {path + QStringLiteral(",Z=%1,H=0,V=0").arg(zoom)}, 0);
    settings.value(QStringLiteral("lblZoomPercent_Caption"), zoom)
        .flag(QStringLiteral("btnOpenFile_Down"), true)
        .flag(QStringLiteral("btnDesktop_Down"), false);
    return settings;
}

} // namespace lupora::testing
