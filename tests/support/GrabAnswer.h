// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OneShotGrab.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QPointer>
#include <QString>

namespace lupora::testing {

// What a one-shot grab answered, and how often.
struct GrabAnswer
{
    QImage picture;
    QString problem;
    int answers = 0;
    bool letGo = false; // the grab deleted itself after answering
};

// For suites without an application of their own: grabs answer through its event loop, so it
// must exist before the first grab is made.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// Runs the event loop until `grab` answers (for at most five seconds) and returns what it said.
inline GrabAnswer waitForAnswer(OneShotGrab *grab)
{
    GrabAnswer answer;
    grab->whenAnswered(grab, [&answer](const QImage &picture, const QString &problem) {
        answer.picture = picture;
        answer.problem = problem;
        ++answer.answers;
    });
    const QPointer<OneShotGrab> alive(grab);
    const QDeadlineTimer deadline(5000);
    while (answer.answers == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    answer.letGo = alive.isNull();
    return answer;
}

} // namespace lupora::testing
