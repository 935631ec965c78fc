// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"
#include "app/WaylandNotice.h"
#include "platform/loader/DesktopLoader.h"
#include "platform/x11/X11Display.h"
#include "settings/SettingsPath.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Wayland sessions are served through XWayland: the live view needs X11's screen access.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Without a display the toolkit would abort with advice that does not help here.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb")) {
        if (const QString problem = lupora::x11DisplayProblem(); !problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lupora"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setQuitOnLastWindowClosed(false);

    lupora::TForm1 form(lupora::createDesktop(), lupora::settingsFilePath());
    QObject::connect(&form, &lupora::TForm1::closedForGood, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    form.show();
    QTimer::singleShot(0, &form, [&form] { lupora::explainWaylandLimit(&form); });
    return QApplication::exec();
}
