// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OneShotGrab.h"

#include <QDBusConnection>
#include <QRect>

namespace lupora {

// A reading of the screen through the desktop portal's Screenshot call, without its dialog: the
// portal writes the whole desktop to a file and names it, and the file is read at once (the
// portal may write the next screenshot to the same path). The file stays: it is the portal's.
class PortalScreenshot : public OneShotGrab
{
    Q_OBJECT

public:
    // How long the portal is given; it may first ask the user whether Lupora may take screenshots.
    static constexpr int DefaultTimeoutMs = 30000;

    // Asks for `area` of the desktop; the answer comes from the event loop.
    PortalScreenshot(const QDBusConnection &bus, const QRect &area, QObject *parent,
                     int timeoutMs = DefaultTimeoutMs);

    // The desktop picture cut to `area`, its top-left at the desktop's 0, 0: an opaque
    // Format_RGB32 image of area's size, black where the picture does not reach. Null when the
    // memory cannot be had.
    static QImage cutToArea(const QImage &desktop, const QRect &area);

private:
    void readFile(const QVariantMap &results);

    QRect m_area;
};

} // namespace lupora
