// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/WindowCapture.h"

#include "platform/Desktop.h"
#include "platform/ScreenReader.h"
#include "platform/WindowActivation.h"

namespace lupora {

namespace {

void waitFor(const WindowCaptureOptions &options, int ms)
{
    if (ms > 0 && options.wait)
        options.wait(ms);
}

WindowCapture grabArea(ScreenReader &screen, const QRect &area)
{
    WindowCapture result;
    result.broughtToFront = true;
    // The reader's image is reused at the next grab: the picture gets pixels of its own.
    result.picture = screen.grab(area).copy();
    if (result.picture.isNull())
        result.problem = QStringLiteral("Not enough memory to capture %1 x %2 pixels.")
                             .arg(area.width())
                             .arg(area.height());
    return result;
}

QString goneProblem()
{
    return QStringLiteral("The window no longer exists.");
}

} // namespace

QRect CaptureRange(const QRect &frame, const QRect &virtualDesktop)
{
    const QRect range = frame.normalized() & virtualDesktop;
    return range.isEmpty() ? QRect() : range;
}

WindowCapture CaptureWindow(Desktop &desktop, WindowId id, const QRect &virtualDesktop,
                            const WindowCaptureOptions &options)
{
    WindowList &windows = desktop.windows();
    WindowActivation &activation = desktop.windowActivation();
    std::optional<TopLevelWindow> window = windows.window(id);
    if (!window)
        return {QImage(), goneProblem(), false};
    if (!window->visible || window->minimised) {
        activation.showWindow(id);
        waitFor(options, options.showDelayMs);
    }
    const bool inFront = activation.activate(id);
    waitFor(options, options.settleMs);

    // Showing or restoring may have moved or resized it.
    window = windows.window(id);
    if (!window)
        return {QImage(), goneProblem(), inFront};
    const QRect range = CaptureRange(window->frame, virtualDesktop);
    if (range.isEmpty())
        return {QImage(),
                QStringLiteral("The window \"%1\" lies wholly outside the screen, so there is "
                               "nothing of it to capture.")
                    .arg(window->title),
                inFront};
    WindowCapture result = grabArea(desktop.screen(), range);
    result.broughtToFront = inFront;
    return result;
}

WindowCapture CaptureDesktop(ScreenReader &screen, const QRect &virtualDesktop)
{
    if (virtualDesktop.isEmpty())
        return {QImage(), QStringLiteral("There is no screen to capture."), true};
    return grabArea(screen, virtualDesktop);
}

} // namespace lupora
