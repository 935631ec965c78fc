// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lupora {

inline int MaxOf(int a, int b)
{
    return a >= b ? a : b;
}

inline int MinOf(int a, int b)
{
    return a >= b ? b : a;
}

// The low bound is tested first, so a low bound above the high bound always yields the high one.
inline void ClampInt(int &v, int lo, int hi)
{
    if (v < lo)
        v = lo;
    if (v > hi)
        v = hi;
}

} // namespace lupora
