// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Captures and export: "Paste From..." lists the top-level windows each time the File menu
// opens and pastes a capture of one of them or of the whole desktop; "Save Viewport" writes the
// picture the view holds to a bitmap file, and Ctrl+C puts it on the clipboard.
#include "app/MainForm.h"
#include "codecs/BmpWriter.h"
#include "dialogs/ErrorBox.h"
#include "files/WholeFile.h"
#include "graphics/WindowCapture.h"
#include "graphics/ZoomedPicture.h"
#include "platform/Desktop.h"
#include "platform/MonitorGeometry.h"
#include "platform/OneShotGrab.h"
#include "platform/WindowActivation.h"
#include "platform/WindowList.h"
#include "view/StillPictureView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QThread>

#include <algorithm>

namespace lupora {

namespace {

// How long a hidden or minimised window is given to reach the screen before it is captured.
constexpr int kShowDelayMs = 2000;
// How long the screen is given to draw again what a closed menu or a raised window uncovered.
constexpr int kSettleMs = 200;
// The widest a window item's caption is drawn, in pixels.
constexpr int kLongestCaptionWidth = 400;
// The property of a window item that holds the window it captures.
constexpr char kWindowProperty[] = "luporaWindow";

QRect virtualDesktop()
{
    return MonitorGeometry::current().virtualDesktop();
}

// Waits while the program goes on drawing its own windows (a closed menu leaves a hole to
// repaint) but takes no input, so that nothing the user does runs in the middle of a capture.
void waitDrawing(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(std::min<qint64>(10, std::max<qint64>(1, deadline.remainingTime())));
    }
}

// A window title as a menu caption: an ampersand is shown, not taken for a mnemonic mark.
QString menuCaption(QString title)
{
    return title.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

void TForm1::createCaptureMenu(QMenu *file)
{
    EntireDesktop1 = new QAction(QStringLiteral("Entire Desktop"), PasteFrom1);
    EntireDesktop1->setObjectName(QStringLiteral("EntireDesktop1"));
    connect(EntireDesktop1, &QAction::triggered, this, &TForm1::EntireDesktop1Click);
    PasteFrom1->addAction(EntireDesktop1);
    PasteFrom1->addSeparator()->setObjectName(QStringLiteral("N22"));
    PasteFrom1->setToolTipsVisible(true);
    connect(file, &QMenu::aboutToShow, this, &TForm1::File1Click);

    // Ctrl+C copies the view's picture wherever the focus is in the window.
    auto *copy = new QAction(QStringLiteral("Copy Viewport"), this);
    copy->setObjectName(QStringLiteral("CopyViewport1"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(copy, &QAction::triggered, this, &TForm1::CopyViewportToClipboard);
    addAction(copy);
}

void TForm1::File1Click()
{
    ClearPasteFromItems();
    if (!m_desktop->capabilities().windowList)
        return;
    const std::vector<TopLevelWindow> windows = m_desktop->windows().topLevelWindows();
    for (const PasteFromEntry &entry : PasteFromEntries(windows, windowTitle()))
        AddPasteFromItem(entry.caption, entry.id);
}

void TForm1::ClearPasteFromItems()
{
    // By the mark each window item carries, not by caption: a window titled "Entire Desktop"
    // or "-" goes with the others.
    const QList<QAction *> items = PasteFrom1->actions();
    for (QAction *item : items) {
        if (item->property(kWindowProperty).isValid()) {
            PasteFrom1->removeAction(item);
            delete item;
        }
    }
}

void TForm1::AddPasteFromItem(const QString &title, quint32 window)
{
    // A long title is shortened in its middle, where titles differ least, so that the menu
    // stays narrow; the whole title shows as the item's tip.
    const QString shown =
        PasteFrom1->fontMetrics().elidedText(title, Qt::ElideMiddle, kLongestCaptionWidth);
    auto *item = new QAction(menuCaption(shown), PasteFrom1);
    item->setToolTip(title);
    item->setProperty(kWindowProperty, window);
    connect(item, &QAction::triggered, this, [this, window] { NewPasteItemOnClick(window); });
    PasteFrom1->addAction(item);
}

void TForm1::NewPasteItemOnClick(quint32 window)
{
    if (window == 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const WindowCapture capture = CaptureWindow(*m_desktop, window, virtualDesktop(),
                                                {kShowDelayMs, kSettleMs, waitDrawing}, this);
    if (!capture.broughtToFront)
        QApplication::beep(); // captured all the same, with whatever covers the window
    pasteCaptured(capture.grab);
}

void TForm1::EntireDesktop1Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    waitDrawing(kSettleMs); // what the closed menus covered is drawn again first
    pasteCaptured(CaptureDesktop(*m_desktop, virtualDesktop(), this));
}

void TForm1::pasteCaptured(OneShotGrab *grab)
{
    // The wait cursor set when the capture began lasts until the desktop answers.
    grab->whenAnswered(this, [this](const QImage &picture, const QString &problem) {
        QApplication::restoreOverrideCursor();
        if (picture.isNull())
            showErrorBox(this, problem);
        else
            pastePicture(picture);
        show();
        raise();
        activateWindow();
        m_desktop->windowActivation().activate(quint32(winId()));
    });
}

void TForm1::SaveViewport1Click()
{
    // The picture of the moment the command is given, even if the live view goes on. A pasted
    // picture is exported as the view shows it, stretched by the zoom: its rows are made band
    // by band while the file is written, so the zoomed picture is never held whole.
    if (!m_source)
        return;
    const bool pasted = m_source == m_pasteView.get();
    const QImage picture = pasted ? m_pasteView->picture() : m_source->viewBitmap().copy();
    const int zoom = m_state.zoomPercent;
    const QSize size = pasted ? ZoomedSize(picture.size(), zoom) : picture.size();
    if (const QString problem = Bmp24SizeProblem(size); !problem.isEmpty()) {
        showErrorBox(this, problem);
        return;
    }

    QFileDialog dialog(this, QStringLiteral("Save Viewport"), m_saveFolder,
                       QStringLiteral("Bitmaps (*.bmp)"));
    dialog.setObjectName(QStringLiteral("SavePictureDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    m_saveFolder = QFileInfo(path).absolutePath();

    const std::optional<QString> error =
        writeWholeFile(path, [&](QIODevice &file, QString *reason) {
            if (!pasted)
                return WriteBmp24(file, picture, reason);
            return WriteBmp24(
                file, size,
                [&picture, zoom](int firstRow, QImage &band) {
                    return RenderZoomedRows(picture, zoom, firstRow, band);
                },
                reason);
        });
    if (error)
        showErrorBox(this, *error);
}

void TForm1::CopyViewportToClipboard()
{
    if (!m_source)
        return;
    QImage picture;
    if (m_source == m_pasteView.get()) {
        ZoomedPicture zoomed = RenderSourceImage(m_pasteView->picture(), m_state.zoomPercent);
        if (zoomed.image.isNull() && !zoomed.problem.isEmpty()) {
            showErrorBox(this, zoomed.problem);
            return;
        }
        picture = std::move(zoomed.image);
    } else {
        picture = m_source->viewBitmap().copy();
    }
    QGuiApplication::clipboard()->setImage(picture);
}

} // namespace lupora
