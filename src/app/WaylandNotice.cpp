// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WaylandNotice.h"

#include "platform/loader/SessionChoice.h"

#include <QMessageBox>

namespace lupora {

bool explainWaylandLimit(QWidget *window, const SessionChoice &session)
{
    QString text;
    if (session.screenReadsBlack)
        text = QStringLiteral(
            "This is a Wayland session. Lupora sees the screen through XWayland, which cannot "
            "read it: the live view, Paste From... and the colour grab show black, even over "
            "X11 programs. Pictures from files and the clipboard work as usual.");
    else if (session.backEnd == DesktopBackEnd::Portal)
        text = QStringLiteral(
            "This is a Wayland session. Lupora reads the screen through the desktop portal: "
            "Paste From... > Entire Desktop works; the live view and the colour grab over the "
            "desktop do not yet. Pictures from files and the clipboard work as usual.");
    if (text.isEmpty())
        return false;
    auto *note = new QMessageBox(QMessageBox::Information, QStringLiteral("Lupora"), text,
                                 QMessageBox::Ok, window);
    note->setObjectName(QStringLiteral("WaylandNotice"));
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setModal(false);
    note->show();
    return true;
}

} // namespace lupora
