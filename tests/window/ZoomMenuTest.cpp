// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The zoom menu's rows: which item is ticked for a zoom, and what a click does.
#include "window/ZoomMenu.h"

#include <QTest>

using namespace lupora;

// Builds the menu rows from a bare WindowState, with no window on screen, and looks only at the
// row data. One test reads the ticks across several zooms; the other calls the rows' handlers
// directly and records which of the two callbacks ran.
class ZoomMenuTest : public QObject
{
    Q_OBJECT

    static const ActionRow &row(const std::vector<ActionRow> &rows, const char *name)
    {
        for (const ActionRow &each : rows)
            if (each.name == name)
                return each;
        // qFatal ends the program, so an unknown name stops the whole run and no return is needed
        // here.
        qFatal("no row %s", name);
    }

private slots:
    void theTickFollowsTheZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QByteArray>("ticked");
        QTest::newRow("a preset") << 200 << QByteArray("Zoom200Percent1");
        QTest::newRow("the largest preset") << 1000 << QByteArray("Zoom1000Percent1");
        QTest::newRow("between presets") << 333 << QByteArray("Custom1");
        QTest::newRow("past the presets") << 3200 << QByteArray("Custom1");
    }

    void theTickFollowsTheZoom()
    {
        QFETCH(int, zoom);
        QFETCH(QByteArray, ticked);
        WindowState state;
        state.zoomPercent = zoom;
        const std::vector<ActionRow> rows = zoomMenuRows(
            state, [](int) {}, [] {});
        QCOMPARE(rows.back().name, QByteArray("Custom1"));
        // Checking each row catches a stray second tick: at 333, Custom1 must be ticked and the
        // presets not.
        for (const ActionRow &each : rows)
            QCOMPARE(each.ticked(), each.name == ticked);
    }

    void aClickSetsItsPresetUnlessItIsTickedAlready()
    {
        WindowState state;
        state.zoomPercent = 200;
        std::vector<int> set;
        int asked = 0;
        const std::vector<ActionRow> rows = zoomMenuRows(
            state, [&set](int zoom) { set.push_back(zoom); }, [&asked] { ++asked; });
        // The zoom is already 200, so this click must add nothing; the next two leave set at {750}
        // and asked at 1.
        row(rows, "Zoom200Percent1").handler();
        row(rows, "Zoom750Percent1").handler();
        row(rows, "Custom1").handler();
        QCOMPARE(set, std::vector<int>{750});
        QCOMPARE(asked, 1);
        QCOMPARE(row(rows, "Zoom750Percent1").caption, QStringLiteral("750 %"));
    }
};

QTEST_GUILESS_MAIN(ZoomMenuTest)
#include "ZoomMenuTest.moc"
