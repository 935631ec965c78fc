// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/NewScrollBox.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>

namespace lupora {

namespace {

// The request codes shared by both bars: vsLineUp == hsLineLeft and so on.
constexpr int kLineBack = vsLineUp;
constexpr int kLineForward = vsLineDown;
constexpr int kPageBack = vsPageUp;
constexpr int kPageForward = vsPageDown;
constexpr int kThumbPosition = vsThumbPos;
constexpr int kThumbTrack = vsThumbTrack;
constexpr int kToStart = vsTop;
constexpr int kToEnd = vsBottom;
constexpr int kEndScroll = vsEndScroll;

// A scroll bar that tells when the mouse lets go of it, after its own release handling.
class ReleaseReportingScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;
    std::function<void()> onReleased;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QScrollBar::mouseReleaseEvent(event);
        if (onReleased)
            onReleased();
    }
};

int requestCodeFor(const QScrollBar &bar, int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return kLineBack;
    case QAbstractSlider::SliderSingleStepAdd:
        return kLineForward;
    case QAbstractSlider::SliderPageStepSub:
        return kPageBack;
    case QAbstractSlider::SliderPageStepAdd:
        return kPageForward;
    case QAbstractSlider::SliderToMinimum:
        return kToStart;
    case QAbstractSlider::SliderToMaximum:
        return kToEnd;
    case QAbstractSlider::SliderMove:
        // Dragging the thumb, or the wheel, which scrolls by lines.
        if (bar.isSliderDown())
            return kThumbTrack;
        return bar.sliderPosition() < bar.value() ? kLineBack : kLineForward;
    default:
        return -1;
    }
}

} // namespace

TNewScrollBox::TNewScrollBox(QWidget *parent) : QScrollArea(parent)
{
    auto *vertical = new ReleaseReportingScrollBar(Qt::Vertical, this);
    auto *horizontal = new ReleaseReportingScrollBar(Qt::Horizontal, this);
    setVerticalScrollBar(vertical);
    setHorizontalScrollBar(horizontal);
    watch(vertical, Qt::Vertical);
    watch(horizontal, Qt::Horizontal);
}

void TNewScrollBox::restoreScrollPosition(int horizontal, int vertical)
{
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    horizontalScrollBar()->setValue(horizontal);
    verticalScrollBar()->setValue(vertical);
}

void TNewScrollBox::watch(QScrollBar *bar, Qt::Orientation orientation)
{
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, orientation](int action) {
        const int code = requestCodeFor(*bar, action);
        if (code < 0)
            return;
        // Qt reports the action before applying it; apply it now so the content has moved
        // when the event is raised. Qt's own setValue afterwards changes nothing.
        bar->setValue(bar->sliderPosition());
        report(orientation, bar->value(), code);
    });
    connect(bar, &QAbstractSlider::sliderReleased, this,
            [this, bar, orientation] { report(orientation, bar->value(), kThumbPosition); });
    static_cast<ReleaseReportingScrollBar *>(bar)->onReleased = [this, bar, orientation] {
        report(orientation, bar->value(), kEndScroll);
    };
}

void TNewScrollBox::report(Qt::Orientation orientation, int pos, int requestCode)
{
    if (orientation == Qt::Vertical)
        DoVerticalScroll(pos, static_cast<TVScrollEventType>(requestCode));
    else
        DoHorizontalScroll(pos, static_cast<THScrollEventType>(requestCode));
}

void TNewScrollBox::DoVerticalScroll(int pos, TVScrollEventType eventType)
{
    emit OnVerticalScroll(pos, eventType);
}

void TNewScrollBox::DoHorizontalScroll(int pos, THScrollEventType eventType)
{
    emit OnHorizontalScroll(pos, eventType);
}

} // namespace lupora
