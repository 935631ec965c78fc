// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Captures and export: pasting a capture of a window or of the whole desktop ("Paste From..."),
// "Save Viewport" writing what the view shows to a bitmap file, and Ctrl+C putting it on the
// clipboard.
#include "app/MainForm.h"
#include "codecs/BmpWriter.h"
#include "dialogs/ErrorBox.h"
#include "files/WholeFile.h"
#include "graphics/WindowCapture.h"
#include "platform/Desktop.h"
#include "platform/WindowActivation.h"
#include "view/ViewSource.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>
#include <qpa/qplatformscreen.h>

#include <algorithm>

namespace lupora {

namespace {

// How long a hidden or minimised window is given to reach the screen before it is captured.
constexpr int kShowDelayMs = 2000;
// How long the screen is given to draw again what a closed menu or a raised window uncovered.
constexpr int kSettleMs = 200;
// A screen's rectangle in device pixels of the desktop (the platform's own geometry: Qt's
// geometry() is in scaled pixels).
QRect deviceGeometry(const QScreen *screen)
{
    return screen && screen->handle() ? screen->handle()->geometry() : QRect();
}

QRect virtualDesktop()
{
    QRect all;
    for (const QScreen *screen : QGuiApplication::screens())
        all |= deviceGeometry(screen);
    return all;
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

} // namespace

void TForm1::NewPasteItemOnClick(quint32 window)
{
    WindowCapture capture;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        capture = CaptureWindow(*m_desktop, window, virtualDesktop(),
                                {kShowDelayMs, kSettleMs, waitDrawing});
    }
    if (!capture.broughtToFront)
        QApplication::beep(); // captured all the same, with whatever covers the window
    pasteCaptured(capture.picture, capture.problem);
}

void TForm1::EntireDesktop1Click()
{
    WindowCapture capture;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        waitDrawing(kSettleMs); // what the closed menus covered is drawn again first
        capture = CaptureDesktop(m_desktop->screen(), virtualDesktop());
    }
    pasteCaptured(capture.picture, capture.problem);
}

void TForm1::pasteCaptured(const QImage &picture, const QString &problem)
{
    if (picture.isNull())
        showErrorBox(this, problem);
    else
        pastePicture(picture);
    show();
    raise();
    activateWindow();
    m_desktop->windowActivation().activate(quint32(winId()));
}

void TForm1::SaveViewport1Click()
{
    // The picture of the moment the command is given, even if the live view goes on.
    const ViewSnapshot snapshot = m_source->snapshot();
    if (const QString problem = Bmp24SizeProblem(snapshot.size()); !problem.isEmpty()) {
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

    const std::optional<QString> error = writeWholeFile(
        path, [&](QIODevice &file, QString *reason) { return snapshot.writeBmp24(file, reason); });
    if (error)
        showErrorBox(this, *error);
}

void TForm1::CopyViewportToClipboard()
{
    const ZoomedPicture picture = m_source->snapshot().image();
    if (picture.image.isNull() && !picture.problem.isEmpty()) {
        showErrorBox(this, picture.problem);
        return;
    }
    QGuiApplication::clipboard()->setImage(picture.image);
}

} // namespace lupora
