// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PasteFromMenu.h"

#include "platform/Desktop.h"
#include "platform/WindowList.h"
#include "window/WindowOffer.h"

#include <QAction>
#include <QMenu>

namespace lupora {

namespace {

// The widest a window item's caption is drawn, in pixels.
constexpr int kLongestCaptionWidth = 400;
// The property of a window item that holds the window it captures.
constexpr char kWindowProperty[] = "luporaWindow";

// A window title as a menu caption: an ampersand is shown, not taken for a mnemonic mark.
QString menuCaption(QString title)
{
    return title.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

PasteFromMenu::PasteFromMenu(QWidget &parent, Desktop &desktop, std::function<QString()> ownTitle)
    : QObject(&parent), m_menu(new QMenu(QStringLiteral("Paste From..."), &parent)),
      m_desktop(desktop), m_ownTitle(std::move(ownTitle))
{
    m_menu->setObjectName(QStringLiteral("PasteFrom1"));
    auto *entireDesktop = new QAction(QStringLiteral("Entire Desktop"), m_menu);
    entireDesktop->setObjectName(QStringLiteral("EntireDesktop1"));
    connect(entireDesktop, &QAction::triggered, this, &PasteFromMenu::entireDesktopChosen);
    m_menu->addAction(entireDesktop);
    m_menu->addSeparator()->setObjectName(QStringLiteral("N22"));
    m_menu->setToolTipsVisible(true);
}

void PasteFromMenu::listWindowsWhenShown(QMenu &holder)
{
    connect(&holder, &QMenu::aboutToShow, this, &PasteFromMenu::listWindows);
}

void PasteFromMenu::listWindows()
{
    clearWindowItems();
    switch (windowOfferFor(m_desktop.capabilities())) {
    case WindowOffer::Listed: {
        const std::vector<TopLevelWindow> windows = m_desktop.windows().topLevelWindows();
        for (const PasteFromEntry &entry : PasteFromEntries(windows, m_ownTitle()))
            addWindowItem(entry.caption, entry.id);
        break;
    }
    case WindowOffer::ChosenInDesktopDialog:
        addChooserItem();
        break;
    case WindowOffer::None:
        break;
    }
}

void PasteFromMenu::clearWindowItems()
{
    // By the mark each window item carries, not by caption: a window titled "Entire Desktop"
    // or "-" goes with the others.
    const QList<QAction *> items = m_menu->actions();
    for (QAction *item : items) {
        if (item->property(kWindowProperty).isValid()) {
            m_menu->removeAction(item);
            delete item;
        }
    }
}

void PasteFromMenu::addChooserItem()
{
    auto *item = new QAction(QStringLiteral("Window (chosen in the desktop's dialog)..."), m_menu);
    item->setObjectName(QStringLiteral("ChosenWindow1"));
    // Marked as a window item, so that it goes with them at the next listing.
    item->setProperty(kWindowProperty, quint32(0));
    connect(item, &QAction::triggered, this, &PasteFromMenu::chosenWindowAsked);
    m_menu->addAction(item);
}

void PasteFromMenu::addWindowItem(const QString &title, quint32 window)
{
    // A long title is shortened in its middle, where titles differ least, so that the menu
    // stays narrow; the whole title shows as the item's tip.
    const QString shown =
        m_menu->fontMetrics().elidedText(title, Qt::ElideMiddle, kLongestCaptionWidth);
    auto *item = new QAction(menuCaption(shown), m_menu);
    item->setToolTip(title);
    item->setProperty(kWindowProperty, window);
    connect(item, &QAction::triggered, this, [this, window] {
        if (window != 0)
            emit windowChosen(window);
    });
    m_menu->addAction(item);
}

} // namespace lupora
