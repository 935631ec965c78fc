// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScreenSource.h"

namespace lupora {

// The screen where no display can be read: all black, the pointer at 0, 0. It never changes, so
// contentsChanged() is true on the first call only (the live view then draws its black frame
// once and skips every later tick).
class NullScreenSource : public ScreenSource
{
public:
    // Nothing is held: every pixel is black.
    ScreenCapture grabVisible(const QRect &area) override { return {area, QRect(), nullptr}; }
    QPoint cursorPos() override { return QPoint(0, 0); }
    bool contentsChanged(const QRect &area) override;

private:
    bool m_firstQuery = true;
};

} // namespace lupora
