// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's side of the colour tools: the colour grab under the pointer ("c") that
// opens a Color Info dialog, and the favourite colours manager of the "Settings" menu.
#include "app/MainForm.h"
#include "color/ColorSampling.h"
#include "controls/ColorReadout.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/NewScrollBox.h"
#include "dialogs/ColorInfoForm.h"
#include "dialogs/ErrorBox.h"
#include "dialogs/FavoriteColorsForm.h"
#include "magnifier/LiveGeometry.h"
#include "platform/Desktop.h"
#include "platform/MonitorGeometry.h"
#include "platform/OneShotGrab.h"
#include "platform/PointerSource.h"
#include "view/ViewSource.h"

#include <QPointer>

namespace lupora {

namespace {

// Centres the dialog on the pointer as colorInfoPosition() says, in device pixels of the
// pointer's monitor, so that it opens on that monitor whatever its scale.
void placeColorInfo(TForm2 &dialog, QPoint cursor, const MonitorGeometry &monitors)
{
    const MonitorArea *monitor = monitors.nearestToDevice(QRect(cursor, QSize(1, 1)));
    if (!monitor) {
        dialog.move(colorInfoPosition(cursor, dialog.expectedFrameSize()));
        return;
    }
    const QSize outer = dialog.expectedFrameSize() * monitor->ratio;
    dialog.move(MonitorGeometry::toLogical(colorInfoPosition(cursor, outer), *monitor));
}

} // namespace

bool TForm1::GrabColor()
{
    const QPoint cursor = m_desktop->pointer().cursorPos();
    const MonitorGeometry monitors = MonitorGeometry::current();

    // Over a still picture the grab works only with the pointer over the view.
    if (!m_source->isLive()) {
        const QWidget *view = ScrollBox1->viewport();
        const QRect area = monitors.toDevice(QRect(view->mapToGlobal(QPoint(0, 0)), view->size()));
        if (!insideView(cursor, area.topLeft(), area.size()))
            return true;
    }

    // The main window's swatch shows the view's centre cell, as the live view does.
    const QSize viewSize = PaintBox1->deviceSize();
    if (!viewSize.isEmpty()) {
        const CenterCellGeometry cell =
            centerCellFor(viewSize, captureSizeFor(viewSize, zoomPercent()));
        if (const std::optional<ColorRef> colour = m_source->colorAt(cell.sample))
            m_currentColor->ShowColor(*colour);
    }

    OneShotGrab *grab = m_desktop->grabOnce(toQRect(grabSquareAround(cursor)), this);
    grab->whenAnswered(
        this, [this, cursor, monitors](const QImage &square, const QString &problem) {
            if (square.isNull()) {
                showErrorBox(this, problem);
                ScrollBox1->setFocus();
                return;
            }
            const GrabPictures pictures = grabPicturesOf(square);
            auto *dialog = new TForm2({this, [this](QChar key) { return m_actions.typeKey(key); },
                                       JvFormStorage1.iniFilePath()},
                                      this);
            dialog->setSample(pictures.magnified, pictures.actualSize);
            placeColorInfo(*dialog, cursor, monitors);

            // Over a window that stays on top a modeless dialog could end up behind it.
            if (m_state.stayOnTop) {
                const QPointer<TForm2> modal(dialog);
                dialog->exec();
                delete modal.data();
            } else {
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->show();
            }
            ScrollBox1->setFocus();
        });
    return true;
}

void TForm1::FavoriteColors1Click()
{
    TfrmFavoriteColors manager(
        {this, [this](QChar key) { return m_actions.typeKey(key); }, JvFormStorage1.iniFilePath()},
        this);
    manager.exec();
}

} // namespace lupora
