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
#include "platform/MonitorGeometry.h"
#include "platform/OneShotGrab.h"
#include "platform/WindowActivation.h"
#include "view/ViewSource.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

namespace lupora {

namespace {

// How long a hidden or minimised window is given to reach the screen before it is captured.
constexpr int kShowDelayMs = 2000;
// How long the screen is given to draw again what a closed menu or a raised window uncovered.
constexpr int kSettleMs = 200;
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

} // namespace

void TForm1::NewPasteItemOnClick(quint32 window)
{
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
