// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ColorGrabber.h"

#include "color/ColorSampling.h"
#include "color/PictureSquare.h"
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

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace lupora {

namespace {

// The toolkit's screen that shows `monitor`; nullptr when none does.
QScreen *screenShowing(const MonitorArea &monitor)
{
    // A screen matches only when its whole logical rectangle, position as well as size, equals the
    // monitor's, so two monitors of the same size are told apart by where they stand.
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto showing = std::find_if(screens.begin(), screens.end(), [&](const QScreen *screen) {
        return screen->geometry() == monitor.logical;
    });
    return showing != screens.end() ? *showing : nullptr;
}

// Centres the dialog on the pointer as colorInfoPosition() says, wholly on the pointer's monitor
// and at that monitor's scale: made for another monitor's scale, the toolkit would keep its
// logical size there and lay the controls out in a part of it.
void placeColorInfo(TForm2 &dialog, QPoint cursor, const MonitorGeometry &monitors)
{
    // The pointer is a single device pixel, so it is looked up as a rectangle of one by one.
    const MonitorArea *monitor = monitors.nearestToDevice(QRect(cursor, QSize(1, 1)));
    // With no monitor there is no ratio to convert by and no area to fit into, so the position is
    // used as it comes.
    if (!monitor) {
        dialog.move(colorInfoPosition(cursor, dialog.expectedFrameSize()));
        return;
    }
    if (QScreen *screen = screenShowing(*monitor))
        dialog.setScreen(screen);
    // The cursor and the monitor's area are in device pixels, so the frame is brought to them too:
    // 300 by 200 logical pixels at a ratio of 1.5 become 450 by 300.
    const QSize outer = (QSizeF(dialog.expectedFrameSize()) * monitor->ratio).toSize();
    const QRect frame =
        fitOnMonitor(QRect(colorInfoPosition(cursor, outer), outer), monitor->device);
    // QWidget::move() takes logical pixels, so the fitted corner is converted back with the same
    // monitor's scale.
    dialog.move(MonitorGeometry::toLogical(frame.topLeft(), *monitor));
}

} // namespace

// Apart from the host, which is moved in, only references are kept: the desktop and the controls
// must outlive the grabber.
ColorGrabber::ColorGrabber(Desktop &desktop, TNewScrollBox &box, TFlickerlessPaintBox &view,
                           ColorReadout &readout, ColorInfoHost host)
    : m_desktop(desktop), m_box(box), m_view(view), m_readout(readout), m_host(std::move(host))
{
}

// Returns before the dialog opens: the square of colours arrives later, in the callback given to
// whenAnswered().
void ColorGrabber::grab(ViewSource &source, int zoomPercent, bool modal)
{
    // Without the pointer's position (a Wayland portal without cursor data) the grab would read
    // some other place than the one the user points at; over the live view the caller has the
    // point picked by hand instead.
    const DesktopCapabilities can = m_desktop.capabilities();
    if (!can.pointerPosition && can.colorPicker) {
        pickWithDesktopPicker(modal);
        return;
    }
    if (!can.pointerPosition) {
        showErrorBox(m_host.mainForm,
                     QStringLiteral("This desktop does not tell where the pointer is, so the "
                                    "colour under it cannot be grabbed."));
        return;
    }
    const QPoint cursor = m_desktop.pointer().cursorPos();
    const MonitorGeometry monitors = MonitorGeometry::current();

    // The live view skips this test, so there the pointer may be anywhere on the screen.
    if (!source.isLive()) {
        // mapToGlobal() answers in logical pixels while the cursor is in device pixels; the two
        // can be compared only after this conversion.
        const QWidget *viewport = m_box.viewport();
        const QRect area =
            monitors.toDevice(QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()));
        // Outside the view the grab ends silently, with no message and the swatch untouched.
        if (!insideView(cursor, area.topLeft(), area.size()))
            return;
    }

    // The main window's swatch shows the view's centre cell, as the live view does.
    const QSize viewSize = m_view.deviceSize();
    if (!viewSize.isEmpty()) {
        const CenterCellGeometry cell =
            centerCellFor(viewSize, captureSizeFor(viewSize, zoomPercent));
        // Where the source has no colour at that place, the swatch keeps the one it had.
        if (const std::optional<ColorRef> colour = source.colorAt(cell.sample))
            m_readout.ShowColor(*colour);
    }

    QWidget *window = m_host.mainForm;
    OneShotGrab *grab = m_desktop.grabOnce(toQRect(grabSquareAround(cursor)), window);
    // The position and the monitors are captured by value, so the dialog opens where the pointer
    // was at the key press, however far it has moved by the time the answer comes.
    grab->whenAnswered(window, [this, window, cursor, monitors, modal](const QImage &square,
                                                                       const QString &problem) {
        // A null image is how a failed grab is told; `problem` then holds the text for the user.
        if (square.isNull()) {
            showErrorBox(window, problem);
            m_box.setFocus();
            return;
        }
        showColorInfo(square, cursor, monitors, modal);
    });
}

void ColorGrabber::pickWithDesktopPicker(bool modal)
{
    QWidget *window = m_host.mainForm;
    const MonitorGeometry monitors = MonitorGeometry::current();
    // The pointer's place is unknown here, so the middle of the main window, in device pixels,
    // stands in for it both in the request and when the dialog is placed.
    const QPoint at = monitors.toDevice(window->mapToGlobal(window->rect().center()));
    OneShotGrab *pick = m_desktop.pickColorOnce(toQRect(grabSquareAround(at)), window);
    pick->whenAnswered(window, [this, window, at, monitors, modal](const QImage &square,
                                                                   const QString &problem) {
        if (square.isNull()) {
            showErrorBox(window, problem);
            m_box.setFocus();
            return;
        }
        showColorInfo(square, at, monitors, modal, QStringLiteral("the desktop's colour picker"));
    });
}

void ColorGrabber::grabColor(ColorRef colour, QPoint at, bool modal)
{
    // Sized like the square of a real grab, so the dialog gets the same kind of picture from
    // either. A new QImage holds uninitialised pixels, hence the fill over all of it.
    QImage square(toQRect(grabSquareAround(at)).size(), QImage::Format_RGB32);
    square.fill(qRgb(colour.red(), colour.green(), colour.blue()));
    showColorInfo(square, at, MonitorGeometry::current(), modal);
}

void ColorGrabber::grabFromPicture(const QImage &picture, const QRect &shows, QPoint at, bool modal)
{
    showColorInfo(grabSquareFromPicture(picture, shows, at), at, MonitorGeometry::current(), modal);
}

// Every way of getting a colour ends here, with a square of pixels and the device pixel `at` to
// place the dialog by.
void ColorGrabber::showColorInfo(const QImage &square, QPoint at, const MonitorGeometry &monitors,
                                 bool modal, const QString &means)
{
    const GrabPictures pictures = grabPicturesOf(square);
    // On the heap in both modes, because a modeless dialog lives on after this call returns.
    auto *dialog = new TForm2(m_host, m_host.mainForm);
    if (!means.isEmpty())
        dialog->setWindowTitle(QStringLiteral("%1 - %2").arg(dialog->windowTitle(), means));
    dialog->setSample(pictures.magnified, pictures.actualSize);
    placeColorInfo(*dialog, at, monitors);
    if (modal) {
        // exec() runs its own event loop, in which the dialog can be destroyed along with its
        // parent. The guarded pointer is then null, and deleting null does nothing.
        const QPointer<TForm2> open(dialog);
        dialog->exec();
        delete open.data();
    } else {
        // Nobody waits for a modeless dialog, so it deletes itself when closed.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    }
    // Reached after a modal dialog has closed, but right after a modeless one is shown.
    m_box.setFocus();
}

void ColorGrabber::manageFavorites()
{
    // Can live on the stack, as exec() returns only once the manager is closed.
    TfrmFavoriteColors manager(m_host, m_host.mainForm);
    manager.exec();
}

} // namespace lupora
