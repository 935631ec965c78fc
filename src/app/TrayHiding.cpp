// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrayHiding.h"

#include "controls/AppIcon.h"
#include "controls/TrayPresence.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace lupora {

TrayHiding::TrayHiding(QWidget &window, QMenu *menu, QAction *restoreItem)
    : QObject(&window), m_window(window), m_menu(menu),
      m_presence(new TrayPresence([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, this))
{
    QFont defaultItem = restoreItem->font();
    defaultItem.setBold(true);
    restoreItem->setFont(defaultItem);
    connect(m_presence, &TrayPresence::gone, this, &TrayHiding::restoreAsked);
}

QSystemTrayIcon &TrayHiding::icon()
{
    // Made at the first hiding: making it asks the desktop's session bus about its
    // notification area, which the start of the program need not wait for.
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(appIcon(), this);
        m_icon->setObjectName(QStringLiteral("JvTrayIcon1"));
        m_icon->setToolTip(QStringLiteral("Lupora"));
        m_icon->setContextMenu(m_menu);
        connect(m_icon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger ||
                        reason == QSystemTrayIcon::DoubleClick)
                        emit restoreAsked();
                });
    }
    return *m_icon;
}

void TrayHiding::hideWindow()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        m_window.showMinimized();
        return;
    }
    m_window.hide();
    icon().show();
    m_presence->startWatching();
}

void TrayHiding::windowBack()
{
    if (m_icon)
        m_icon->hide();
    m_presence->stopWatching();
}

} // namespace lupora
