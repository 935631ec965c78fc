// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Zoom: setting it, the presets, the custom value and the "+"/"-" keys. The zoom menus' ticks
// follow the zoom (updateActions).
#include "app/MainForm.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "dialogs/InputQuery.h"
#include "graphics/IntHelpers.h"
#include "magnifier/ZoomSteps.h"
#include "view/AnimatedPictureView.h"
#include "view/LiveDesktopView.h"

#include <QApplication>
#include <QScopeGuard>

namespace lupora {

void TForm1::SetZoom(int percent, int historyIndex)
{
    // The intermediate sizes of the view are never displayed.
    ScrollBox1->setUpdatesEnabled(false);
    const auto showAgain = qScopeGuard([this] { ScrollBox1->setUpdatesEnabled(true); });

    const int oldZoom = m_state.zoomPercent;
    int zoom = percent;
    ClampInt(zoom, kMinZoomPercent, kMaxZoomPercent);
    m_state.zoomPercent = zoom;
    for (ViewSource *source : {sourceOf(ViewSourceKind::Desktop), sourceOf(ViewSourceKind::File),
                               sourceOf(ViewSourceKind::Paste)})
        source->setZoom(zoom);
    StatusBar1->setPanelText(0, QStringLiteral("Zoom Percent: %1%").arg(zoom));
    updateActions();

    if (m_source->isLive())
        FormResize(); // the next tick captures with the new zoom
    else
        rescaleSelectedEntry(oldZoom, historyIndex);
}

void TForm1::zoomPresetClick(int preset)
{
    if (zoomTickFor(m_state.zoomPercent).preset != preset) // the ticked preset stays as it is
        SetZoom(preset, -1);
}

void TForm1::Custom1Click()
{
    const QString answer = InputQuery(this, QStringLiteral("Custom Zoom Level"),
                                      QStringLiteral("enter zoom percent value:"),
                                      QString::number(m_state.zoomPercent));
    const std::optional<int> zoom = parseTypedInteger(answer);
    if (!zoom) {
        QApplication::beep();
        return;
    }
    SetZoom(*zoom, -1);
}

void TForm1::btnIncClick()
{
    SetZoom(zoomStepUp(m_state.zoomPercent, zoomTickFor(m_state.zoomPercent)), -1);
}

void TForm1::btnDecClick()
{
    SetZoom(zoomStepDown(m_state.zoomPercent, zoomTickFor(m_state.zoomPercent)), -1);
}

} // namespace lupora
