// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace lupora::testing {

// The text of a settings file as an earlier run would have left it: values of the main window's
// section, then its lists, each in a section "[TForm1.<list>]" with a Count and Item0...ItemN,
// in the order they were given.
class SettingsFileBuilder
{
public:
    SettingsFileBuilder &value(const QString &key, const QString &text);
    SettingsFileBuilder &value(const QString &key, qint64 number);
    SettingsFileBuilder &flag(const QString &key, bool on); // "True" or "False"
    SettingsFileBuilder &list(const QString &key, const QStringList &items);

    QByteArray text() const;

private:
    QList<QPair<QString, QString>> m_values;
    QList<QPair<QString, QStringList>> m_lists;
};

// A window placed at 50,50 whose history lists `entries` (paths, stored with the entry mark)
// with `detailLines` as the record details and `selected` as the entry on show; callers add the
// values their case needs.
SettingsFileBuilder historySettings(const QStringList &entries, const QStringList &detailLines,
                                    int selected);

// The settings of a window that shows the opened picture `path` at `zoom`, its only history
// entry, as the last run left it.
SettingsFileBuilder settingsShowingFile(const QString &path, int zoom);

} // namespace lupora::testing
