// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsPath.h"

#include <QDir>
#include <QFileInfo>

namespace lupora {

// Works out the path anew from the environment at each call and touches no file, so the directory
// it names need not exist yet.
QString settingsFilePath()
{
    QString directory = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (directory.isEmpty() || QFileInfo(directory).isRelative())
        directory = QDir::homePath() + QStringLiteral("/.config");
    return QDir(directory).filePath(QLatin1String(kSettingsFileName));
}

} // namespace lupora
