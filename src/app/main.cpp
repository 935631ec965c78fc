// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"
#include "platform/ScreenSource.h"
#include "settings/SettingsPath.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// Under Wayland the X server that Lupora reads is XWayland, which holds only the windows of X11
// programs; the rest of the screen reads as black. Say so once instead of showing black.
void explainWaylandLimit(QWidget *window)
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    auto *note = new QMessageBox(
        QMessageBox::Information, QStringLiteral("Lupora"),
        QStringLiteral("This is a Wayland session. Lupora sees the screen through XWayland, so it "
                       "can magnify only the windows of X11 programs; other windows show as "
                       "black."),
        QMessageBox::Ok, window);
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setModal(false);
    note->show();
}

} // namespace

int main(int argc, char *argv[])
{
    // Wayland sessions are served through XWayland: the live view needs X11's screen access.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lupora"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setQuitOnLastWindowClosed(false);

    lupora::TForm1 form(lupora::createScreenSource(), lupora::settingsFilePath());
    QObject::connect(&form, &lupora::TForm1::closedForGood, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    form.show();
    QTimer::singleShot(0, &form, [&form] { explainWaylandLimit(&form); });
    return QApplication::exec();
}
