// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace lupora {

// A pixel rectangle; Right and Bottom are exclusive, so the width is Right - Left.
struct Rect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const Rect &, const Rect &) = default;
};

inline Rect MakeRect(int l, int t, int r, int b)
{
    return Rect{l, t, r, b};
}

inline int RectWidth(const Rect &r)
{
    return r.Right - r.Left;
}

inline int RectHeight(const Rect &r)
{
    return r.Bottom - r.Top;
}

// The same pixels as a QRect (whose right() and bottom() are inclusive).
inline QRect toQRect(const Rect &r)
{
    return QRect(r.Left, r.Top, RectWidth(r), RectHeight(r));
}

} // namespace lupora
