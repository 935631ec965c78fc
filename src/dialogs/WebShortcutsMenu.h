// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QMenu;
class QWidget;

namespace lupora {

// Asks for the keyword search's words: caption "Search e-Bay", prompt "Keywords", at most 255
// characters. Cancel gives the empty text.
QString askSearchKeywords(QWidget *parent);

// The "Look For Images" menu: fills it with the submenus "eBay" and "Art" and opens the chosen
// item's address in the desktop's browser. The addresses are read from the settings file at
// each choice, so an edit of its "WebShortcuts" section counts from the next choice on.
class WebShortcutsMenu : public QObject
{
    Q_OBJECT

public:
    // The keyword dialog belongs to `dialogParent`.
    WebShortcutsMenu(QMenu *lookForImages, QString settingsPath, QWidget *dialogParent);

    // The choice of an item, by its object name ("ArtPrints1" for "Art - Prints").
    void openShortcut(const QString &name);
    void KeywordSearch1Click();

private:
    QString m_settingsPath;
    QWidget *m_dialogParent;
};

} // namespace lupora
