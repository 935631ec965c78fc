// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainFormHarness.h"
#include "controls/StatusBar.h"
#include "controls/ToggleSpeedButton.h"
#include "platform/fake/FakeDesktop.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lupora::testing {

// What the main-window suites share: a fresh main window over a fake desktop for every test,
// an empty clipboard, and a few ways to look at the window.
class FakeDesktopFixture : public QObject
{
    Q_OBJECT

protected:
    static constexpr QSize kDesktopSize{1024, 768};

    std::unique_ptr<MainFormHarness> h;
    FakeDesktop *fake = nullptr; // the desktop behind h

    TStatusBar *statusBar() const { return h->find<TStatusBar>("StatusBar1"); }
    QString zoomText() const { return statusBar()->panelText(0); }
    QMenu *zoomMenu() const { return h->find<QMenu>("Zoom1"); }
    QMenu *viewMenu() const { return h->find<QMenu>("PopupMenu2"); }
    ToggleSpeedButton *toggle(const char *name) const { return h->find<ToggleSpeedButton>(name); }
    void typeKeys(const char *keys) { QTest::keyClicks(&h->form(), QString::fromLatin1(keys)); }

    static QStringList tickedCaptions(const QMenu *menu)
    {
        QStringList ticked;
        for (const QAction *item : menu->actions())
            if (item->isChecked())
                ticked << item->text();
        return ticked;
    }

private slots:
    void init()
    {
        QGuiApplication::clipboard()->clear();
        auto desktop = std::make_unique<FakeDesktop>(FakeDesktop::testPattern(kDesktopSize));
        fake = desktop.get();
        h = std::make_unique<MainFormHarness>(std::move(desktop));
    }
    void cleanup() { h.reset(); }
};

} // namespace lupora::testing
