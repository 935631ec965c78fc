// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Still pictures in the view: loading a file, showing a pasted picture, the scroll position the
// selected history entry remembers, panning by dragging, and the colour under the mouse.
#include "app/MainForm.h"
#include "codecs/PictureDecoder.h"
#include "controls/ColorReadout.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/NewScrollBox.h"
#include "history/TempFileNames.h"
#include "magnifier/PanGeometry.h"
#include "view/AnimatedPictureView.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>

namespace lupora {

TForm1::LoadedFile TForm1::loadedFileOf(const QString &path)
{
    const QFileInfo file(path);
    return {path, file.size(), file.lastModified()};
}

void TForm1::LoadImageFile(const QString &path)
{
    // The file just opened is shown again when its entry is selected: it is decoded again only
    // when it changed in between.
    const LoadedFile loaded = loadedFileOf(path);
    if (loaded != m_loadedFile || m_fileView->picture().isNull()) {
        // A file that cannot be decoded shows what could be read of it, or nothing; the
        // reason goes to the status bar (fileStatusText).
        DecodedPicture decoded = decodePictureFile(path);
        m_fileView->setPicture(std::move(decoded.image));
        m_fileAnimation = std::move(decoded.animation);
        m_loadedFile = loaded;
        m_loadedFileProblem = decoded.error;
    }
    m_fileView->start(m_fileAnimation);
    resizeViewTo(m_fileView->contentSize(m_state.zoomPercent, {}));
    PaintBox1->update();
}

QString TForm1::fileStatusText(const QString &path) const
{
    if (path != m_loadedFile.path || m_loadedFileProblem.isEmpty())
        return QStringLiteral("File: \"%1\"").arg(path);
    // The reason first: a long path would push it out of a narrow window's status bar.
    QString reason = m_loadedFileProblem;
    reason[0] = reason[0].toUpper();
    return QStringLiteral("%1: \"%2\"").arg(reason, path);
}

void TForm1::showPastedFile(const QString &path)
{
    // The picture just pasted is in memory already: its file is read only when another entry
    // (or a changed file) is shown.
    const LoadedFile file = loadedFileOf(path);
    if (file != m_pastedFile || FSourceBitmap.isNull()) {
        FSourceBitmap = decodePictureFile(path).image;
        m_pastedFile = file;
    }
    m_pasteView->setPicture(FSourceBitmap);
    fitViewToScrollBox();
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
