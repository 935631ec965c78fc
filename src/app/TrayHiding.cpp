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
    : QObject(&window), m_window(window), m_icon(new QSystemTrayIcon(appIcon(), this)),
      m_presence(new TrayPresence([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, this))
{
    QFont defaultItem = restoreItem->font();
    defaultItem.setBold(true);
    restoreItem->setFont(defaultItem);
    m_icon->setObjectName(QStringLiteral("JvTrayIcon1"));
    m_icon->setToolTip(QStringLiteral("Lupora"));
    m_icon->setContextMenu(menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    emit restoreAsked();
            });
    connect(m_presence, &TrayPresence::gone, this, &TrayHiding::restoreAsked);
}

void TrayHiding::hideWindow()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        m_window.showMinimized();
        return;
    }
    m_window.hide();
    m_icon->show();
    m_presence->startWatching();
}

void TrayHiding::windowBack()
{
    m_icon->hide();
    m_presence->stopWatching();
}

} // namespace lupora
