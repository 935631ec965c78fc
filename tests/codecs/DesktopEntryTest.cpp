// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The desktop entry tells file managers which files the program opens ("Open With"): it has to
// follow the format table, so that a format added there is offered for its files too.
#include "codecs/PictureFormat.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace lupora {
namespace {

// The value of `key` in the desktop entry kept in the source tree.
QString desktopEntryValue(const QString &key)
{
    QFile entry(QStringLiteral(LUPORA_DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString prefix = key + QLatin1Char('=');
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

TEST(DesktopEntry, ListsTheMimeTypesOfEveryFormatAndNoOthers)
{
    QSet<QString> formats;
    for (const PictureFormat &format : pictureFormats()) {
        for (QLatin1StringView type : format.clipboardTypes)
            formats << QString(type);
    }
    const QStringList listed =
        desktopEntryValue(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), formats)
        << "MimeType=" << listed.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(listed.size(), formats.size()) << "a type listed twice";
}

TEST(DesktopEntry, HandsTheProgramTheChosenFiles)
{
    EXPECT_EQ(desktopEntryValue(QStringLiteral("Exec")), QStringLiteral("lupora %F"));
}

} // namespace
} // namespace lupora
