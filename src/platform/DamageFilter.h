// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <array>
#include <span>

namespace lupora {

// Decides which drawing on the screen concerns the live view: only what touches the captured
// area, and there only what lies outside Lupora's own window (when the capture holds the window,
// its own repaint would otherwise keep the view busy for ever). Damage is kept as the list of its
// rectangles clipped to what is watched, never as one bounding box: two busy spots at opposite
// corners of a small captured area are not a change inside it. Drawing elsewhere is remembered
// only roughly (one box), for when the watched part moves there. Plain arithmetic over
// rectangles in fixed storage, so that taking in damage allocates nothing, whichever back end
// hears it.
class DamageFilter
{
public:
    // More changed rectangles than this between two questions are merged into the last one.
    static constexpr int MaxChanges = 16;

    // Watches `captured` less `ownWindow` from now on; true when that differs from what was
    // watched before. Drawing taken in since the last forgetAll() that may lie in the new part
    // becomes its changes.
    bool watch(const QRect &captured, const QRect &ownWindow);

    // What is watched: the captured area less our own window, as at most four disjoint
    // rectangles (the bands above and below the window, and beside it).
    std::span<const QRect> watched() const { return {m_watched.data(), size_t(m_watchedCount)}; }

    // Takes in one damaged rectangle; true when it touches what is watched (the part that does is
    // kept as changed), false when it costs nothing more.
    bool add(const QRect &damage);

    // The parts of the watched area drawn and not yet forgotten.
    bool hasChanges() const { return m_changeCount > 0; }
    std::span<const QRect> changes() const { return {m_changes.data(), size_t(m_changeCount)}; }
    // Forgets what was drawn in the watched part (it has been seen).
    void clearChanges() { m_changeCount = 0; }
    // Forgets what was drawn anywhere (a new start: the whole screen will be seen afresh).
    void forgetAll();

private:
    void keep(const QRect &change);

    QRect m_elsewhere; // the box of what was drawn outside the watched part
    QRect m_captured;
    QRect m_ownWindow;
    std::array<QRect, 4> m_watched;
    int m_watchedCount = 0;
    std::array<QRect, MaxChanges> m_changes;
    int m_changeCount = 0;
};

} // namespace lupora
