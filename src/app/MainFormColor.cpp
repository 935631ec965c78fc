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
#include "dialogs/FavoriteColorsForm.h"
#include "graphics/Bitmap.h"
#include "graphics/CaptureScreenRect.h"
#include "graphics/NearestStretcher.h"
#include "magnifier/LiveGeometry.h"
#include "platform/Desktop.h"
#include "platform/PointerSource.h"
#include "view/ViewSource.h"

#include <QPointer>

#include <cmath>

namespace lupora {

namespace {

QPoint toDevice(QPoint logical, qreal ratio)
{
    return {static_cast<int>(std::floor(logical.x() * ratio)),
            static_cast<int>(std::floor(logical.y() * ratio))};
}

} // namespace

void TForm1::GrabColor()
{
    const QPoint cursor = m_desktop->pointer().cursorPos();
    const qreal ratio = devicePixelRatioF();

    // Over a still picture the grab works only with the pointer over the view.
    if (m_state.source == ViewSourceKind::File || m_state.source == ViewSourceKind::Paste) {
        const QWidget *view = ScrollBox1->viewport();
        const QPoint origin = toDevice(view->mapToGlobal(QPoint(0, 0)), ratio);
        const QSize size(static_cast<int>(view->width() * ratio),
                         static_cast<int>(view->height() * ratio));
        if (!insideView(cursor, origin, size))
            return;
    }

    // The main window's swatch shows the view's centre cell, as the live view does.
    const QSize viewSize = PaintBox1->deviceSize();
    if (!viewSize.isEmpty()) {
        const CenterCellGeometry cell =
            centerCellFor(viewSize, captureSizeFor(viewSize, zoomPercent()));
        if (const std::optional<ColorRef> colour = m_source->colorAt(cell.sample))
            m_currentColor->ShowColor(*colour);
    }

    const QImage actualSize = CaptureScreenRect(
        m_desktop->screen(), MakeRect(0, 0, kSampleSide, kSampleSide), grabSquareAround(cursor));
    QImage magnified = NewBitmap24();
    SetBitmapSize(magnified, kSampleSide, kSampleSide);
    if (!actualSize.isNull() && !magnified.isNull())
        NearestStretcher().stretch(actualSize, toQRect(kMagnifiedBlock), magnified,
                                   magnified.rect());

    auto *dialog = new TForm2(
        {this, [this](QChar key) { return FormKeyPress(key); }, JvFormStorage1.iniFilePath()},
        this);
    dialog->setSample(magnified, actualSize);
    const QPoint logicalCursor(static_cast<int>(cursor.x() / ratio),
                               static_cast<int>(cursor.y() / ratio));
    dialog->move(colorInfoPosition(logicalCursor, dialog->expectedFrameSize()));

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
}

void TForm1::FavoriteColors1Click()
{
    TfrmFavoriteColors manager(
        {this, [this](QChar key) { return FormKeyPress(key); }, JvFormStorage1.iniFilePath()},
        this);
    manager.exec();
}

} // namespace lupora
