// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WaylandNotice.h"

#include "platform/loader/SessionChoice.h"

#include <QMessageBox>

namespace lupora {

// Picks at most one explanation from the session's properties and shows it in a note that does not
// block the caller. The text doubles as the flag: while it stays empty, no note is made and the
// answer is false.
bool explainWaylandLimit(QWidget *window, const SessionChoice &session)
{
    QString text;
    // Tested first, so a session whose screen reads black gets this text whatever its back end is.
    if (session.screenReadsBlack)
        text = QStringLiteral(
            "This is a Wayland session. Lupora sees the screen through XWayland, which cannot "
            "read it: the live view, Paste From... and the colour grab show black, even over "
            "X11 programs. Pictures from files and the clipboard work as usual.");
    else if (session.backEnd == DesktopBackEnd::Portal)
        text = QStringLiteral(
            "This is a Wayland session. Lupora reads the screen through the desktop portal: "
            "Paste From... > Entire Desktop works, and the live view asks once which screen to "
            "share (Settings > Forget Shared Screen asks again). Where the desktop does not "
            "tell where the pointer is, the live view shows the point picked with View > Pick a "
            "Point (at first the screen's top-left corner) and the colour grab over the desktop "
            "does not work. Pictures from files and the "
            "clipboard work as usual.");
    if (text.isEmpty())
        return false;
    // Made on the heap because show() returns at once and the note stays open after this function
    // ends. WA_DeleteOnClose frees it when the user closes it.
    auto *note = new QMessageBox(QMessageBox::Information, QStringLiteral("Lupora"), text,
                                 QMessageBox::Ok, window);
    note->setObjectName(QStringLiteral("WaylandNotice"));
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setModal(false);
    note->show();
    return true;
}

} // namespace lupora
