// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WaylandNotice.h"

#include "platform/loader/SessionChoice.h"

#include <QMessageBox>

namespace lupora {

bool explainWaylandLimit(QWidget *window, const SessionChoice &session)
{
    if (!session.screenReadsBlack)
        return false;
    auto *note = new QMessageBox(
        QMessageBox::Information, QStringLiteral("Lupora"),
        QStringLiteral("This is a Wayland session. Lupora sees the screen through XWayland, which "
                       "cannot read it: the live view, Paste From... and the colour grab show "
                       "black, even over X11 programs. Pictures from files and the clipboard "
                       "work as usual."),
        QMessageBox::Ok, window);
    note->setObjectName(QStringLiteral("WaylandNotice"));
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setModal(false);
    note->show();
    return true;
}

} // namespace lupora
