// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace lupora::testing {

// While alive, every web address the program hands to the desktop is recorded here instead of
// reaching a browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder()
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "record");
    }
    ~UrlRecorder() override
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    QList<QUrl> urls;

    // The only address opened since the last call, encoded as it goes to the browser.
    QString takeOne()
    {
        if (urls.size() != 1)
            return QStringLiteral("<%1 addresses opened>").arg(urls.size());
        return QString::fromLatin1(urls.takeFirst().toEncoded());
    }

public slots:
    void record(const QUrl &url) { urls.append(url); }

private:
    static constexpr const char *kSchemes[] = {"http", "https", "file", "ftp", "mailto"};
};

} // namespace lupora::testing
