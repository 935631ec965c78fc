// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/WindowCapture.h"

#include "platform/Desktop.h"
#include "platform/OneShotGrab.h"
#include "platform/WindowActivation.h"

namespace lupora {

namespace {

void waitFor(const WindowCaptureOptions &options, int ms)
{
    // An empty `wait` means no pause at all; calling an empty std::function would throw.
    if (ms > 0 && options.wait)
        options.wait(ms);
}

QString goneProblem()
{
    return QStringLiteral("The window no longer exists.");
}

} // namespace

QRect CaptureRange(const QRect &frame, const QRect &virtualDesktop)
{
    // Normalizing first turns a frame with negative width or height into the same area with
    // positive sides. A frame at x -100, 300 wide, on a desktop starting at x 0 is cut to x 0, 200
    // wide.
    const QRect range = frame.normalized() & virtualDesktop;
    return range.isEmpty() ? QRect() : range;
}

WindowCapture CaptureWindow(Desktop &desktop, WindowId id, const QRect &virtualDesktop,
                            const WindowCaptureOptions &options, QObject *parent)
{
    WindowList &windows = desktop.windows();
    WindowActivation &activation = desktop.windowActivation();
    std::optional<TopLevelWindow> window = windows.window(id);
    if (!window)
        return {OneShotGrab::refused(goneProblem(), parent), false};
    // A window already on screen skips this delay, so with the default options it costs 200 ms
    // instead of 2200 ms.
    if (!window->visible || window->minimised) {
        activation.showWindow(id);
        waitFor(options, options.showDelayMs);
    }
    // A failed activation doesn't stop the capture: the result is only handed on to the caller,
    // and the area is read with whatever covers it.
    const bool inFront = activation.activate(id);
    waitFor(options, options.settleMs);

    // Showing or restoring may have moved or resized it.
    window = windows.window(id);
    // The window can close during either wait, so the first lookup proves nothing by now, and the
    // range must come from this second one.
    if (!window)
        return {OneShotGrab::refused(goneProblem(), parent), inFront};
    const QRect range = CaptureRange(window->frame, virtualDesktop);
    if (range.isEmpty())
        return {OneShotGrab::refused(
                    QStringLiteral("The window \"%1\" lies wholly outside the screen, so there "
                                   "is nothing of it to capture.")
                        .arg(window->title),
                    parent),
                inFront};
    return {desktop.grabOnce(range, parent), inFront};
}

OneShotGrab *CaptureDesktop(Desktop &desktop, const QRect &virtualDesktop, QObject *parent)
{
    if (virtualDesktop.isEmpty())
        return OneShotGrab::refused(QStringLiteral("There is no screen to capture."), parent);
    return desktop.grabOnce(virtualDesktop, parent);
}

} // namespace lupora
