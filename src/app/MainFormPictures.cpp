// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Still pictures in the view: loading a file, showing a pasted picture, the scroll position the
// selected history entry remembers, panning by dragging, and the colour under the mouse.
#include "app/MainForm.h"
#include "controls/ColorReadout.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "history/TempFileNames.h"
#include "magnifier/PanGeometry.h"
#include "pictures/PictureStore.h"
#include "view/AnimatedPictureView.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>

namespace lupora {

void TForm1::LoadImageFile(const QString &path, std::function<void(const StoredPicture &)> loaded)
{
    // Until a picture that is not held yet is decoded, the view shows none (not the file
    // shown before) and the window stays usable.
    m_fileView->stop();
    m_fileView->setPicture(QImage());
    m_pictures->request(path, [this, loaded = std::move(loaded)](const StoredPicture &picture) {
        showFilePicture(picture);
        if (picture.complete && loaded)
            loaded(picture);
    });
}

void TForm1::showFilePicture(const StoredPicture &picture)
{
    // A file that cannot be decoded shows what could be read of it, or nothing; the reason
    // goes to the status bar (fileStatusText).
    m_fileView->setPicture(picture.image);
    m_fileView->start(picture.animation);
    resizeViewTo(m_fileView->contentSize(m_state.zoomPercent, {}));
    PaintBox1->update();
    if (!picture.waitedFor)
        return;
    // Decoded after the entry was chosen: its status and scroll position were set for a view
    // without the picture.
    if (picture.complete)
        StatusBar1->setPanelText(1, fileStatusText(picture.path));
    if (const TLBRecord *record = m_history.selectedEntry();
        record && record->FileName == picture.path)
        ScrollBox1->restoreScrollPosition(record->HScroll, record->VScroll);
}

QString TForm1::fileStatusText(const QString &path) const
{
    const QString problem = m_pictures->problemOf(path);
    if (problem.isEmpty())
        return QStringLiteral("File: \"%1\"").arg(path);
    // The reason first: a long path would push it out of a narrow window's status bar.
    QString reason = problem;
    reason[0] = reason[0].toUpper();
    return QStringLiteral("%1: \"%2\"").arg(reason, path);
}

void TForm1::showPastedFile(const QString &path)
{
    // The picture just pasted is held already: its file is read only when another entry (or
    // a changed file) was shown in between.
    m_pictures->request(path, [this](const StoredPicture &picture) {
        FSourceBitmap = picture.image;
        m_pasteView->setPicture(FSourceBitmap);
        fitViewToScrollBox();
        if (const TLBRecord *record = m_history.selectedEntry();
            picture.waitedFor && record && record->FileName == picture.path)
            ScrollBox1->restoreScrollPosition(record->HScroll, record->VScroll);
    });
}

void TForm1::resizeViewTo(QSize deviceSize)
{
    const qreal ratio = PaintBox1->devicePixelRatioF();
    PaintBox1->resize(int(std::ceil(deviceSize.width() / ratio)),
                      int(std::ceil(deviceSize.height() / ratio)));
}

void TForm1::StoreScrollPosition()
{
    m_history.recordScroll(ScrollBox1->horizontalScrollBar()->value(),
                           ScrollBox1->verticalScrollBar()->value());
}

void TForm1::rescaleSelectedEntry(int oldZoom, int historyIndex)
{
    const int row = historyIndex == -1 ? m_history.selectedRow() : historyIndex;
    const std::optional<QPoint> position = m_history.rezoom(row, m_state.zoomPercent, oldZoom);
    if (!position)
        return;
    if (isTemporaryPicture(m_history.entry(row).FileName)) {
        fitViewToScrollBox();
    } else {
        chooseSource(ViewSourceKind::File);
        PaintBox1->resize(0, 0);
        fitViewToScrollBox();
        PaintBox1->update();
    }
    ScrollBox1->verticalScrollBar()->setValue(position->y());
    ScrollBox1->horizontalScrollBar()->setValue(position->x());
}

void TForm1::PaintBox1MouseDown(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return;
    PaintBox1->setCursor(Qt::SizeAllCursor);
    FDragStart = event.position().toPoint();
}

void TForm1::PaintBox1MouseMove(const QMouseEvent &event)
{
    const QPoint at = event.position().toPoint();
    if (FDragStart.x() == -1 || m_source->isLive()) {
        PaintBox1->unsetCursor();
    } else {
        PaintBox1->setCursor(Qt::SizeAllCursor);
        // The view moves with the picture, so the pressed point stays under the mouse.
        QScrollBar *horizontal = ScrollBox1->horizontalScrollBar();
        QScrollBar *vertical = ScrollBox1->verticalScrollBar();
        const std::optional<int> h =
            pannedScrollPosition(horizontal->value(), FDragStart.x(), at.x(), PaintBox1->width());
        const std::optional<int> v =
            pannedScrollPosition(vertical->value(), FDragStart.y(), at.y(), PaintBox1->height());
        if (h)
            horizontal->setValue(*h);
        if (v)
            vertical->setValue(*v);
        StoreScrollPosition();
    }
    const qreal ratio = PaintBox1->devicePixelRatioF();
    const QPoint device(int(at.x() * ratio), int(at.y() * ratio));
    if (const std::optional<ColorRef> colour = m_source->colorAt(device))
        m_currentColor->ShowColor(*colour);
}

void TForm1::PaintBox1MouseUp(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return;
    FDragStart = {-1, -1};
    PaintBox1->unsetCursor();
}

} // namespace lupora
