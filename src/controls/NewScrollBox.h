// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

namespace lupora {

// Scroll request codes of the vertical and horizontal scroll bars.
enum TVScrollEventType {
    vsLineUp,
    vsLineDown,
    vsPageUp,
    vsPageDown,
    vsThumbPos,
    vsThumbTrack,
    vsTop,
    vsBottom,
    vsEndScroll
};
enum THScrollEventType {
    hsLineLeft,
    hsLineRight,
    hsPageLeft,
    hsPageRight,
    hsThumbPos,
    hsThumbTrack,
    hsLeft,
    hsRight,
    hsEndScroll
};

// A scroll box that reports every scroll request of its two scroll bars.
//
// Signal contract: one OnVerticalScroll or OnHorizontalScroll per request the user makes (arrow,
// page, thumb drag, thumb release, wheel or keys), raised after the content has moved, with the
// bar's position then; a thumb drag raises a series of thumb-track events, then one thumb-
// position and one end-scroll event. Positions the program sets (setValue, ensureVisible) raise
// nothing. Positions are full ints: a 16-bit message field would wrap on tall pictures.
class TNewScrollBox : public QScrollArea
{
    Q_OBJECT

public:
    explicit TNewScrollBox(QWidget *parent = nullptr);

    // Puts back a scroll position once the bars suit the content's present size. Qt shows or
    // hides a bar only after a queued call, so a position set at once after the content grew
    // would be cut to the range of a viewport still without the other bar. Raises nothing.
    void restoreScrollPosition(int horizontal, int vertical);

signals:
    void OnVerticalScroll(int pos, lupora::TVScrollEventType eventType);
    void OnHorizontalScroll(int pos, lupora::THScrollEventType eventType);

protected:
    // Raise the events; a derived box may override them to react without connecting.
    virtual void DoVerticalScroll(int pos, TVScrollEventType eventType);
    virtual void DoHorizontalScroll(int pos, THScrollEventType eventType);

private:
    void watch(QScrollBar *bar, Qt::Orientation orientation);
    void report(Qt::Orientation orientation, int pos, int requestCode);
};

} // namespace lupora
