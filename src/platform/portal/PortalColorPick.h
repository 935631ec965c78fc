// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixels/ColorRef.h"
#include "platform/OneShotGrab.h"

#include <QDBusConnection>
#include <QRect>
#include <QVariantMap>

#include <optional>

namespace lupora {

// The colour of one screen pixel the user picks with the desktop's own picker (the Screenshot
// portal's PickColor), for a colour grab where no picture of the screen can be had: the grab's
// area answered in that one colour.
class PortalColorPick : public OneShotGrab
{
public:
    static constexpr int DefaultTimeoutMs = 60000; // the user picks at leisure

    PortalColorPick(const QDBusConnection &bus, const QRect &area, QObject *parent,
                    int timeoutMs = DefaultTimeoutMs);

    // The portal's answer: its "color" entry, (ddd) of red, green and blue from 0 to 1. Nothing
    // when the answer holds no such colour.
    static std::optional<ColorRef> colorOf(const QVariantMap &results);
    // Channels from 0 to 1 to the nearest of 256 steps; a value past either end (or none at all)
    // counts as that end (as 0).
    static ColorRef fromUnitChannels(double red, double green, double blue);

private:
    void answer(const QVariantMap &results);

    QRect m_area;
};

} // namespace lupora
