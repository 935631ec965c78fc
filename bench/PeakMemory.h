// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace lupora::bench {

// The process's resident memory now and the most it has held since resetPeakMemory (Linux's
// VmRSS and VmHWM), so that a benchmark shows what one step costs at most beside what it keeps.
qint64 residentMemoryBytes();
qint64 peakMemoryBytes();
void resetPeakMemory();

} // namespace lupora::bench
