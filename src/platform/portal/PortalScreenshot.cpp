// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/PortalScreenshot.h"

#include "pixels/PixelCopy.h"
#include "platform/portal/PortalRequest.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QUrl>

namespace lupora {

// Turns one Screenshot call of the portal into one picture of the wanted area. The constructor
// queues the request, whose success leads to readFile() and whose failure goes straight to fail().
// readFile() loads the named file, decodes it, has cutToArea() cut it and ends in either finish()
// or fail().
PortalScreenshot::PortalScreenshot(const QDBusConnection &bus, const QRect &area, QObject *parent,
                                   int timeoutMs)
    : OneShotGrab(parent), m_area(area)
{
    auto *request = new PortalRequest(bus, this);
    connect(request, &PortalRequest::succeeded, this, &PortalScreenshot::readFile);
    connect(request, &PortalRequest::failed, this, &PortalScreenshot::fail);
    // The caller connects to this grab after it is made: the call starts from the event loop.
    QMetaObject::invokeMethod(
        request,
        [request, timeoutMs] {
            request->start(QStringLiteral("org.freedesktop.portal.Screenshot"),
                           QStringLiteral("Screenshot"), {QString()},
                           {{QStringLiteral("interactive"), false}}, QStringLiteral("screenshot"),
                           timeoutMs);
        },
        Qt::QueuedConnection);
}

void PortalScreenshot::readFile(const QVariantMap &results)
{
    // A result without a uri gives an empty URL, which is not a local file either and ends here
    // too.
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    if (!uri.isLocalFile()) {
        fail(QStringLiteral("The desktop portal named no screenshot file Lupora can read (\"%1\").")
                 .arg(uri.toString()));
        return;
    }
    QFile file(uri.toLocalFile());
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // Empty bytes stand for a file that did not open as well as for one with nothing in it.
    if (bytes.isEmpty()) {
        fail(QStringLiteral("The desktop portal's screenshot %1 cannot be read: %2.")
                 .arg(file.fileName(), file.errorString()));
        return;
    }
    QBuffer buffer(&bytes);
    // Decoding works on the bytes in memory, so a later change to the file cannot affect it.
    QImageReader reader(&buffer);
    const QImage desktop = reader.read();
    if (desktop.isNull()) {
        fail(QStringLiteral("The desktop portal's screenshot %1 cannot be read: %2.")
                 .arg(file.fileName(), reader.errorString()));
        return;
    }
    const QImage picture = cutToArea(desktop, m_area);
    if (picture.isNull()) {
        fail(QStringLiteral("Not enough memory to capture %1 x %2 pixels.")
                 .arg(m_area.width())
                 .arg(m_area.height()));
        return;
    }
    finish(picture);
}

// Works in desktop pixels. With a desktop of 1920 x 1080 and an area of 100 x 50 at -10, 5, the
// held part is 90 x 50 at 0, 5; it is pasted at 10, 0, and the ten columns on the left stay black.
QImage PortalScreenshot::cutToArea(const QImage &desktop, const QRect &area)
{
    QImage picture;
    if (!resetToBlack(picture, area.size()))
        return picture;
    const QImage pixels = desktop.convertToFormat(QImage::Format_RGB32);
    const QRect held = area & pixels.rect();
    // An area wholly off the desktop has no source row to point at, so the picture stays black.
    // The factor 4 is the bytes of one RGB32 pixel.
    if (!held.isEmpty())
        pasteOpaque(pixels.constScanLine(held.y()) + held.x() * 4, pixels.bytesPerLine(),
                    held.size(), picture, held.topLeft() - area.topLeft());
    return picture;
}

} // namespace lupora
