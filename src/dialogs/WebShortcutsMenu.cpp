// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/WebShortcutsMenu.h"

#include "controls/AppIcon.h"
#include "dialogs/WidenTexts.h"
#include "settings/WebShortcuts.h"

#include <QAction>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>

#include <span>

namespace lupora {

namespace {

// Builds two submenus from tables of shortcuts and opens the chosen entry's address in the
// browser. Each action carries its table name as object name, and that name is also the key under
// which openShortcut() looks up the address. The keyword search takes another path: it asks for
// words first and has the address made from them. Both paths read the settings file anew through
// m_settingsPath.
constexpr int kMaxKeywordLength = 255;
// The one item of the "Art" menu that carries an icon, as the eBay menu does.
constexpr char kEbsqArtName[] = "EBSQArt1";

// The new menu is owned by `parent`; addMenu() alone would not take ownership.
QMenu *submenu(QMenu *parent, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    parent->addMenu(menu);
    return menu;
}

} // namespace

QString askSearchKeywords(QWidget *parent)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("InputQuery"));
    dialog.setWindowTitle(QStringLiteral("Search e-Bay"));
    dialog.setLabelText(QStringLiteral("Keywords"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    widenForTitle(dialog);
    // QInputDialog has no length limit of its own, so it is set on the inner line edit. The cut on
    // return holds the limit even if no such child is found.
    if (auto *edit = dialog.findChild<QLineEdit *>())
        edit->setMaxLength(kMaxKeywordLength);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().left(kMaxKeywordLength);
}

// Being a child of the menu it fills, the object lives as long as the actions that call it.
WebShortcutsMenu::WebShortcutsMenu(QMenu *lookForImages, QString settingsPath,
                                   QWidget *dialogParent)
    : QObject(lookForImages), m_settingsPath(std::move(settingsPath)), m_dialogParent(dialogParent)
{
    QMenu *eBay = submenu(lookForImages, "eBay1", QStringLiteral("eBay"));
    eBay->setIcon(auctionIcon());
    const std::pair<QMenu *, std::span<const WebShortcut>> menus[] = {
        {eBay, eBayShortcuts()},
        {submenu(lookForImages, "Art1", QStringLiteral("Art")), artShortcuts()},
    };
    for (const auto &[menu, items] : menus) {
        for (const WebShortcut &item : items) {
            // Handled first, so that a separator gets no action, name or connection.
            if (item.isSeparator()) {
                menu->addSeparator();
                continue;
            }
            // A single "&" would mark the next letter as the item's key and vanish.
            QString caption = QString::fromUtf8(item.caption);
            caption.replace(QLatin1Char('&'), QLatin1String("&&"));
            QAction *action = menu->addAction(caption);
            const QString name = QLatin1String(item.name);
            action->setObjectName(name);
            if (name == QLatin1String(kEbsqArtName))
                action->setIcon(artIcon());
            // This entry needs words before it has an address, so it is not sent through
            // openShortcut(). The other entries capture their name by value, as the local is gone
            // by the time one is chosen.
            if (name == QLatin1String(kKeywordSearchName))
                connect(action, &QAction::triggered, this, &WebShortcutsMenu::KeywordSearch1Click);
            else
                connect(action, &QAction::triggered, this, [this, name] { openShortcut(name); });
        }
    }
}

void WebShortcutsMenu::openShortcut(const QString &name)
{
    const QUrl address = WebShortcutAddresses::fromFile(m_settingsPath).address(name);
    // The address may come from a file the user can edit; one that fails this test opens nothing,
    // without a message.
    if (isWebAddress(address))
        QDesktopServices::openUrl(address);
}

void WebShortcutsMenu::KeywordSearch1Click()
{
    const QString words = askSearchKeywords(m_dialogParent);
    // A cancelled dialog arrives here as empty words. The browser opens only if keywordSearch()
    // returns an address for them.
    if (const auto address = WebShortcutAddresses::fromFile(m_settingsPath).keywordSearch(words))
        QDesktopServices::openUrl(*address);
}

} // namespace lupora
