// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The toolkit's screens on a real X display, matched with the monitors the X server states
// (the variants divide one Xvfb screen with xrandr --setmonitor and scale it by 1.5, where the
// toolkit's rounded sizes miss the monitors by a pixel).
#include "platform/MonitorGeometry.h"
#include "platform/x11/X11Desktop.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <algorithm>

using namespace lupora;

namespace {

// The monitors as xrandr lists them, read apart from the code under test.
QList<QRect> xrandrMonitors()
{
    QProcess xrandr;
    xrandr.start(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
    if (!xrandr.waitForFinished())
        return {};
    // " 0: *left 1280/338x1024/270+0+0  screen"
    static const QRegularExpression line(
        QStringLiteral(R"(^\s*\d+: \S+ (\d+)/\d+x(\d+)/\d+\+(-?\d+)\+(-?\d+))"),
        QRegularExpression::MultilineOption);
    QList<QRect> monitors;
    for (const QRegularExpressionMatch &m : line.globalMatch(QString::fromUtf8(xrandr.readAll())))
        monitors.append(QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(),
                              m.captured(2).toInt()));
    return monitors;
}

QList<QRect> devicesOf(const MonitorGeometry &geometry)
{
    QList<QRect> rects;
    for (const MonitorArea &m : geometry.monitors())
        rects.append(m.device);
    return rects;
}

QList<QRect> sorted(QList<QRect> rects)
{
    std::sort(rects.begin(), rects.end(), [](const QRect &a, const QRect &b) {
        return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y());
    });
    return rects;
}

} // namespace

class X11MonitorGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void whileAnX11DesktopLivesEachScreenHasItsMonitorsExactRectangle()
    {
        const QList<QRect> expected = sorted(xrandrMonitors());
        QCOMPARE(expected.size(), QGuiApplication::screens().size());
        const auto desktop = X11Desktop::open();
        QVERIFY(desktop);
        QCOMPARE(sorted(devicesOf(MonitorGeometry::current())), expected);
    }

    void withoutOneTheScreensAreScaledBack()
    {
        for (const MonitorArea &m : MonitorGeometry::current().monitors()) {
            QCOMPARE(m.device.topLeft(), m.logical.topLeft());
            QCOMPARE(m.device.size(), (QSizeF(m.logical.size()) * m.ratio).toSize());
        }
    }
};

QTEST_MAIN(X11MonitorGeometryTest)
#include "X11MonitorGeometryTest.moc"
