// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Zoom: setting it, the ticks of the two zoom menus, the custom value and the "+"/"-" keys.
#include "app/MainForm.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "controls/ToggleSpeedButton.h"
#include "dialogs/InputQuery.h"
#include "graphics/IntHelpers.h"
#include "magnifier/ZoomSteps.h"
#include "view/AnimatedPictureView.h"
#include "view/LiveDesktopView.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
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
    m_liveView->setZoom(zoom);
    m_fileView->setZoom(zoom);
    m_pasteView->setZoom(zoom);
    StatusBar1->setPanelText(0, QStringLiteral("Zoom Percent: %1%").arg(zoom));
    lblZoomPercent->setText(QString::number(zoom));

    if (m_state.source == ViewSourceKind::Desktop)
        FormResize(); // the next tick captures with the new zoom
    else
        rescaleSelectedEntry(oldZoom, historyIndex);
}

void TForm1::CheckZoomMenuItems()
{
    UncheckGroup(1);
    const auto preset = std::find(kZoomPresets.begin(), kZoomPresets.end(), m_state.zoomPercent);
    QAction *item = preset == kZoomPresets.end()
                        ? Custom1
                        : zoomItems.at(static_cast<size_t>(preset - kZoomPresets.begin()));
    item->setChecked(true);
}

void TForm1::UncheckGroup(int group)
{
    if (group == 1) {
        for (QAction *item : zoomItems)
            item->setChecked(false);
        return;
    }
    for (QAction *action : {actOpenFile, actPasteImage, actDesktop})
        action->setChecked(false);
    chooseSource(ViewSourceKind::None);
}

void TForm1::custom1Click(QAction *item, bool wasTicked)
{
    // The menu has flipped the tick already; the handler decides what stays ticked.
    item->setChecked(wasTicked);
    if (item != Custom1) {
        if (wasTicked)
            return;
        SetZoom(item->data().toInt(), -1);
        CheckZoomMenuItems();
        return;
    }
    const QString answer = InputQuery(this, QStringLiteral("Custom Zoom Level"),
                                      QStringLiteral("enter zoom percent value:"),
                                      QString::number(m_state.zoomPercent));
    const std::optional<int> zoom = parseTypedInteger(answer);
    if (!zoom) {
        QApplication::beep();
        return;
    }
    SetZoom(*zoom, -1);
    CheckZoomMenuItems();
}

QAction *TForm1::tickedZoomItem() const
{
    for (QAction *item : zoomItems) {
        if (item->isChecked())
            return item;
    }
    return nullptr;
}

namespace {

ZoomTick zoomTickOf(const QAction *item, const QAction *custom)
{
    if (!item)
        return ZoomTick::none();
    if (item == custom)
        return ZoomTick::custom();
    return ZoomTick::onPreset(item->data().toInt());
}

} // namespace

void TForm1::btnIncClick()
{
    SetZoom(zoomStepUp(m_state.zoomPercent, zoomTickOf(tickedZoomItem(), Custom1)), -1);
    CheckZoomMenuItems();
}

void TForm1::btnDecClick()
{
    SetZoom(zoomStepDown(m_state.zoomPercent, zoomTickOf(tickedZoomItem(), Custom1)), -1);
    CheckZoomMenuItems();
}

} // namespace lupora
