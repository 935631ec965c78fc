// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

namespace lupora::testing {

// The Screenshot interface of a desktop portal, registered on `bus` under the portal's name. It
// answers each call through the caller's request object as a portal does: with a file (or a
// colour), a cancellation, a failure, or not at all.
class FakeScreenshotPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version MEMBER version)

public:
    enum class Answer { File, Cancel, Fail, Never };

    FakeScreenshotPortal(const QDBusConnection &bus, Answer answer, const QString &file = {});

    // The options of the last call.
    QVariantMap lastOptions;
    int calls = 0;
    uint version = 2; // the first with PickColor
    // What PickColor answers (with Answer::File): red, green and blue from 0 to 1.
    double pickedColor[3] = {0, 0, 0};

public slots:
    QDBusObjectPath Screenshot(const QString &parentWindow, const QVariantMap &options);
    QDBusObjectPath PickColor(const QString &parentWindow, const QVariantMap &options);

private:
    QDBusObjectPath answer(const QVariantMap &options, const QVariantMap &results);

    QDBusConnection m_bus;
    Answer m_answer;
    QString m_file;
};

} // namespace lupora::testing
