// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopCaptures.h"

#include "dialogs/ErrorBox.h"
#include "graphics/WindowCapture.h"
#include "platform/Desktop.h"
#include "platform/MonitorGeometry.h"
#include "platform/OneShotGrab.h"
#include "platform/WindowActivation.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace lupora {

namespace {

// How long a hidden or minimised window is given to reach the screen before it is captured.
constexpr int kShowDelayMs = 2000;
// How long the screen is given to draw again what a closed menu or a raised window uncovered.
constexpr int kSettleMs = 200;

QRect virtualDesktop()
{
    return MonitorGeometry::current().virtualDesktop();
}

// Waits while the program goes on drawing its own windows (a closed menu leaves a hole to
// repaint) but takes no input, so that nothing the user does runs in the middle of a capture.
void waitDrawing(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(std::min<qint64>(10, std::max<qint64>(1, deadline.remainingTime())));
    }
}

} // namespace

DesktopCaptures::DesktopCaptures(QWidget &window, Desktop &desktop,
                                 std::function<void(const QImage &)> paste)
    : m_window(window), m_desktop(desktop), m_paste(std::move(paste))
{
}

void DesktopCaptures::captureWindow(quint32 window)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const WindowCapture capture = CaptureWindow(m_desktop, window, virtualDesktop(),
                                                {kShowDelayMs, kSettleMs, waitDrawing}, &m_window);
    if (!capture.broughtToFront)
        QApplication::beep(); // captured all the same, with whatever covers the window
    pasteWhenAnswered(capture.grab);
}

void DesktopCaptures::captureDesktop()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    waitDrawing(kSettleMs); // what the closed menus covered is drawn again first
    pasteWhenAnswered(CaptureDesktop(m_desktop, virtualDesktop(), &m_window));
}

void DesktopCaptures::captureChosenWindow()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pasteWhenAnswered(m_desktop.grabChosenWindow(&m_window));
}

void DesktopCaptures::pasteWhenAnswered(OneShotGrab *grab)
{
    grab->whenAnswered(&m_window, [this](const QImage &picture, const QString &problem) {
        QApplication::restoreOverrideCursor();
        if (picture.isNull())
            showErrorBox(&m_window, problem);
        else
            m_paste(picture);
        m_window.show();
        m_window.raise();
        m_window.activateWindow();
        m_desktop.windowActivation().activate(quint32(m_window.winId()));
    });
}

} // namespace lupora
