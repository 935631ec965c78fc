// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/PortalColorPick.h"

#include "platform/portal/PortalRequest.h"

#include <QDBusArgument>

#include <algorithm>
#include <cmath>

namespace lupora {

namespace {

int unitToByte(double value)
{
    if (!(value > 0)) // NaN too
        return 0;
    return int(std::lround(std::min(value, 1.0) * 255));
}

} // namespace

PortalColorPick::PortalColorPick(const QDBusConnection &bus, const QRect &area, QObject *parent,
                                 int timeoutMs)
    : OneShotGrab(parent), m_area(area)
{
    // The request is a child of this grab and also the context of the queued call below, so
    // deleting the grab drops a call that has not started yet.
    auto *request = new PortalRequest(bus, this);
    connect(request, &PortalRequest::succeeded, this, &PortalColorPick::answer);
    connect(request, &PortalRequest::failed, this, &PortalColorPick::fail);
    // The caller connects to this grab after it is made: the call starts from the event loop.
    QMetaObject::invokeMethod(
        request,
        [request, timeoutMs] {
            request->start(QStringLiteral("org.freedesktop.portal.Screenshot"),
                           QStringLiteral("PickColor"), {QString()}, {},
                           QStringLiteral("colour pick"), timeoutMs);
        },
        Qt::QueuedConnection);
}

void PortalColorPick::answer(const QVariantMap &results)
{
    const std::optional<ColorRef> colour = colorOf(results);
    if (!colour) {
        fail(QStringLiteral("The desktop portal's colour picker gave no colour."));
        return;
    }
    // Only the size of the area matters: the user may have picked anywhere on the screen, and each
    // pixel gets the picked colour.
    QImage picture(m_area.size(), QImage::Format_RGB32);
    if (picture.isNull()) {
        fail(QStringLiteral("Not enough memory to capture %1 x %2 pixels.")
                 .arg(m_area.width())
                 .arg(m_area.height()));
        return;
    }
    picture.fill(qRgb(colour->red(), colour->green(), colour->blue()));
    finish(picture);
}

std::optional<ColorRef> PortalColorPick::colorOf(const QVariantMap &results)
{
    const QVariant colour = results.value(QStringLiteral("color"));
    // Qt hands over a D-Bus structure inside a variant map still packed, as a QDBusArgument. A
    // missing entry gives an invalid variant and ends here too.
    if (!colour.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = colour.value<QDBusArgument>();
    // The shape is checked first because the reads below do not report a mismatch; three doubles
    // in a structure are the only form accepted.
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return fromUnitChannels(red, green, blue);
}

ColorRef PortalColorPick::fromUnitChannels(double red, double green, double blue)
{
    return ColorRef::fromRgb(unitToByte(red), unitToByte(green), unitToByte(blue));
}

} // namespace lupora
