// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsPath.h"

#include <QDir>

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Sets XDG_CONFIG_HOME for the test's lifetime.
class ConfigHome
{
public:
    // The initializer runs before the body, so the old value is fetched before it is overwritten.
    explicit ConfigHome(const QByteArray &value) : m_previous(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", value);
    }
    ~ConfigHome() { qputenv("XDG_CONFIG_HOME", m_previous); }
    ConfigHome(const ConfigHome &) = delete;
    ConfigHome &operator=(const ConfigHome &) = delete;

private:
    QByteArray m_previous;
};

TEST(SettingsFilePath, InTheConfigHome)
{
    const ConfigHome home("/tmp/somewhere/config");
    EXPECT_EQ(settingsFilePath(), "/tmp/somewhere/config/Lupora.ini");
}

TEST(SettingsFilePath, EmptyOrRelativeConfigHomeMeansDotConfig)
{
    const QString fallback = QDir::homePath() + QStringLiteral("/.config/Lupora.ini");
    {
        // The block ends this object's lifetime before the next one starts, so each puts back what
        // it found.
        const ConfigHome home("");
        EXPECT_EQ(settingsFilePath(), fallback);
    }
    // A relative path would depend on the current directory, so it counts as no setting, just like
    // an empty one.
    const ConfigHome home("relative/dir");
    EXPECT_EQ(settingsFilePath(), fallback);
}

} // namespace
} // namespace lupora
