// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Desktop.h"

#include "platform/OneShotGrab.h"
#include "platform/PointerMover.h"
#include "platform/ScreenReader.h"
#include "platform/WindowActivation.h"
#include "platform/WindowList.h"
#include "platform/WindowPlacer.h"

namespace lupora {

// This default and the three below each return a function-local static, built on the first call
// and shared by every desktop that does not override the method. The reference therefore outlives
// the desktop that gave it.
WindowList &Desktop::windows()
{
    static NoWindowList none;
    return none;
}

WindowActivation &Desktop::windowActivation()
{
    static NoWindowActivation none;
    return none;
}

WindowPlacer &Desktop::windowPlacer()
{
    static NoWindowPlacer none;
    return none;
}

PointerMover &Desktop::pointerMover()
{
    static NoPointerMover none;
    return none;
}

// Reads through the virtual screen(), so a desktop that supplies its own reader needs no override
// here.
OneShotGrab *Desktop::grabOnce(const QRect &area, QObject *parent)
{
    // The reader's image is reused at the next grab: the picture gets pixels of its own.
    const QImage picture = screen().grab(area).copy();
    // Copying a null image gives a null image, and copy() gives one too when its own allocation
    // fails, so this one check covers both the grab and the copy.
    if (picture.isNull())
        return OneShotGrab::refused(QStringLiteral("Not enough memory to capture %1 x %2 pixels.")
                                        .arg(area.width())
                                        .arg(area.height()),
                                    parent);
    return OneShotGrab::answered(picture, parent);
}

OneShotGrab *Desktop::grabChosenWindow(QObject *parent)
{
    return OneShotGrab::refused(QStringLiteral("This desktop cannot share a chosen window."),
                                parent);
}

// The area goes unused, since a refusal carries no picture.
OneShotGrab *Desktop::pickColorOnce(const QRect &, QObject *parent)
{
    return OneShotGrab::refused(QStringLiteral("This desktop has no colour picker."), parent);
}

} // namespace lupora
