// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lupora {

// Why no X display can be used, in words for the person who started Lupora (what is missing and
// how to start it); empty when $DISPLAY names a display that accepts a connection.
QString x11DisplayProblem();

} // namespace lupora
