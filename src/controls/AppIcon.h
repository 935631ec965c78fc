// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace lupora {

// The program's icon (a magnifying glass), for the window and the notification area.
QIcon appIcon();

// The stay-on-top button's pin: upright while the window stays on top, tilted when not.
QIcon pinIcon(bool pinned);
// The web shortcuts' marks: a price tag for the auction site, a painter's palette for the
// art site.
QIcon auctionIcon();
QIcon artIcon();

} // namespace lupora
