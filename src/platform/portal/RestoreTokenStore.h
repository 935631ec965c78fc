// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lupora {

// The token with which the desktop portal shares the same monitor again without asking: the
// program keeps it between runs (and forgets it on request) through this. Empty: none, and the
// portal's dialog shows at the next start.
class RestoreTokenStore
{
public:
    virtual ~RestoreTokenStore() = default;

    virtual QString restoreToken() const = 0;
    // Taken at the next start of a share; the portal replaces it with each start.
    virtual void setRestoreToken(const QString &token) = 0;
};

} // namespace lupora
