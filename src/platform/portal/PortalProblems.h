// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lupora {

// Words for the person at the screen when the desktop portal does not give what was asked.
// `what` names the request in a sentence: "screenshot", "screen share".

// The portal's answer to a request: 0 (success) gives an empty text, 1 a cancellation (a dialog
// closed, or the desktop refused), anything else a failure.
QString portalResponseProblem(uint response, const QString &what);

// A call the portal's D-Bus service did not take, by the error's D-Bus name: no portal at all,
// one too old to know the call, or another refusal (its own message then follows).
QString portalCallProblem(const QString &errorName, const QString &errorMessage,
                          const QString &what);

// No answer within `seconds`.
QString portalTimeoutProblem(const QString &what, int seconds);

} // namespace lupora
