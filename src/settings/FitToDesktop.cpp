// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FitToDesktop.h"

#include <algorithm>

namespace lupora {

namespace {

struct Span
{
    qint64 start;
    qint64 length;
};

enum class Overhang { Allowed, NotBeforeStart };

// Bounds one dimension: the length within the desktop's and at least the minimum, the start so
// that some pixels overlap the desktop; with NotBeforeStart the window may not begin before it.
Span fitSpan(Span wanted, Span desktop, int minimum, Overhang overhang)
{
    const qint64 length = std::max<qint64>({std::min(wanted.length, desktop.length), minimum, 1});
    const qint64 visible = std::min<qint64>(length, kMinimumVisiblePixels);
    const qint64 earliestStart =
        overhang == Overhang::Allowed ? desktop.start - (length - visible) : desktop.start;
    const qint64 latestStart = desktop.start + desktop.length - visible;
    const qint64 start = std::max(earliestStart, std::min(wanted.start, latestStart));
    return {start, length};
}

QRect fitEdges(qint64 left, qint64 top, qint64 right, qint64 bottom, const QRect &desktop,
               QSize minimum)
{
    // The title bar is at the top: keep it on the desktop.
    const Span x = fitSpan({left, right - left}, {desktop.x(), desktop.width()}, minimum.width(),
                           Overhang::Allowed);
    const Span y = fitSpan({top, bottom - top}, {desktop.y(), desktop.height()}, minimum.height(),
                           Overhang::NotBeforeStart);
    return QRect(int(x.start), int(y.start), int(x.length), int(y.length));
}

} // namespace

QRect fitToDesktop(const QRect &wanted, const QRect &desktop, QSize minimum)
{
    // QRect keeps inclusive edges; the exclusive ones are one further.
    return fitEdges(wanted.left(), wanted.top(), qint64(wanted.right()) + 1,
                    qint64(wanted.bottom()) + 1, desktop, minimum);
}

QRect fitToDesktop(const WindowPlacement &placement, const QRect &desktop, QSize minimum)
{
    return fitEdges(placement.left, placement.top, placement.right, placement.bottom, desktop,
                    minimum);
}

} // namespace lupora
