// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DamageFilter.h"

namespace lupora {

// Cuts the watched area into disjoint parts and clips incoming damage against them. Clipped pieces
// join the change list, while damage not wholly inside one part widens a single rough box. When
// the area changes, the old changes are folded into that box, which is then taken in as fresh
// damage.
bool DamageFilter::watch(const QRect &captured, const QRect &ownWindow)
{
    const QRect own = ownWindow & captured;
    if (captured == m_captured && own == m_ownWindow)
        return false;
    m_captured = captured;
    m_ownWindow = own;
    m_watchedCount = 0;
    const auto addPart = [this](const QRect &part) {
        if (!part.isEmpty())
            m_watched[m_watchedCount++] = part;
    };
    if (own.isEmpty()) {
        addPart(captured);
    } else {
        const int left = captured.left(), right = captured.right();
        // QRect corners are inclusive, hence the offsets of 1: a window on rows 20 to 39 leaves a
        // band ending at row 19 and one starting at row 40.
        addPart(QRect(QPoint(left, captured.top()), QPoint(right, own.top() - 1)));
        addPart(QRect(QPoint(left, own.bottom() + 1), QPoint(right, captured.bottom())));
        addPart(QRect(QPoint(left, own.top()), QPoint(own.left() - 1, own.bottom())));
        addPart(QRect(QPoint(own.right() + 1, own.top()), QPoint(right, own.bottom())));
    }
    // What was drawn before, kept or elsewhere, is taken in again against the new part.
    for (const QRect &change : changes())
        m_elsewhere |= change;
    // These pieces were clipped to the old parts, so they go before the box is clipped to the new
    // ones.
    m_changeCount = 0;
    add(m_elsewhere);
    return true;
}

void DamageFilter::forgetAll()
{
    m_changeCount = 0;
    m_elsewhere = QRect();
}

bool DamageFilter::add(const QRect &damage)
{
    bool touches = false;
    bool wholly = false;
    for (const QRect &part : watched()) {
        const QRect change = damage & part;
        if (!change.isEmpty()) {
            keep(change);
            touches = true;
            wholly = wholly || change == damage;
        }
    }
    if (!wholly)
        m_elsewhere |= damage;
    return touches;
}

void DamageFilter::keep(const QRect &change)
{
    if (m_changeCount < MaxChanges)
        m_changes[m_changeCount++] = change;
    else
        m_changes[MaxChanges - 1] |= change;
}

} // namespace lupora
