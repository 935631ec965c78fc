// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The live magnifier: the timer's tick, painting the frame with its crosshairs, the colour
// swatch, freeze and lock, and the refresh rate.
#include "app/MainForm.h"
#include "controls/ColorPanel.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/StatusBar.h"
#include "controls/ToggleSpeedButton.h"
#include "controls/WindowTimer.h"
#include "dialogs/InputQuery.h"
#include "graphics/Bitmap.h"
#include "platform/ScreenSource.h"

#include <QAction>
#include <QPainter>

namespace lupora {

void TForm1::Timer1Timer()
{
    ApplyFormStyle();
    if (!btnDesktop->isDown())
        return;
    // Hidden in the tray nobody sees the view: skip the capture and spare the processor.
    if (!isVisible())
        return;
    const QSize view = PaintBox1->deviceSize();
    if (view.isEmpty())
        return;

    const QSize capture = captureSizeFor(view, FZoomPercent);
    const QPoint centre = FLocked ? FLockPoint : m_screen->cursorPos();
    SetBitmapSize(FViewBitmap, view.width(), view.height());
    FViewBitmap.setDevicePixelRatio(PaintBox1->devicePixelRatioF());
    // A still screen under a still pointer gives the same frame: nothing to do.
    if (!m_grabber.grabInto(captureRectAround(centre, capture), FViewBitmap))
        return;

    m_centerCell = centerCellFor(view, capture);
    const QPoint sample = m_centerCell.sample;
    if (FViewBitmap.rect().contains(sample))
        ShowColor(ColorRef::fromQRgb(FViewBitmap.pixel(sample)), pCurrentColor);
    PaintBox1->update();
}

void TForm1::PaintBox1Paint(QPainter &painter, const QRect &)
{
    if (FViewBitmap.isNull())
        return;
    // The frame is shown one to one in device pixels. The crosshairs are inverted into it for
    // the draw and inverted back after, so FViewBitmap keeps the frame without them.
    const bool crosshairs = btnDesktop->isDown() && ViewCrosshairs1->isChecked();
    const Crosshairs lines = crosshairsFor(m_centerCell);
    if (crosshairs)
        xorCrosshairs(FViewBitmap, lines);
    painter.drawImage(QPointF(0, 0), FViewBitmap);
    if (crosshairs)
        xorCrosshairs(FViewBitmap, lines);
}

void TForm1::ShowColor(ColorRef color, ColorPanel *panel)
{
    if (!isVisible())
        return;
    panel->setColor(color);
}

void TForm1::toggleFreeze()
{
    if (Timer1->isEnabled()) {
        StatusBar1->setColor(palette().color(QPalette::Highlight));
        StatusBar1->setPanelText(1, QStringLiteral("Frozen Image"));
    } else {
        StatusBar1->setColor(palette().color(QPalette::Button));
        StatusBar1->setPanelText(1, QString());
    }
    Timer1->setEnabled(!Timer1->isEnabled());
}

void TForm1::toggleLock()
{
    FLocked = !FLocked;
    if (FLocked) {
        FLockPoint = m_screen->cursorPos();
        StatusBar1->setColor(palette().color(QPalette::Highlight));
        StatusBar1->setPanelText(1, QStringLiteral("Locked Image"));
    } else {
        StatusBar1->setColor(palette().color(QPalette::Button));
        StatusBar1->setPanelText(1, QString());
    }
}

void TForm1::Settings1Click()
{
    RefreshRate1->setText(QStringLiteral("Refresh Rate : %1ms").arg(Timer1->interval()));
}

void TForm1::RefreshRate1Click()
{
    const QString answer = InputQuery(this, QStringLiteral("Change Refresh Rate"),
                                      QStringLiteral("Milliseconds"),
                                      QString::number(Timer1->interval()));
    // A negative period is taken as unsigned, which is so long that the view stops.
    if (const std::optional<int> period = parseTypedInteger(answer))
        Timer1->setInterval(static_cast<std::uint32_t>(*period));
}

} // namespace lupora
