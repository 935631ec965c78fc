// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/FakeForm.h"
#include "settings/FormStorage.h"
#include "settings/SettingsTestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lupora {

// A main-window storage over a few properties of each kind, in a private directory.
class FormStorageTest : public ::testing::Test
{
protected:
    // These names must match the ones registered in the constructor, as they are the keys into the
    // form's hashes.
    static inline const QString kSaveHistory = QStringLiteral("SaveHistory1.Checked");
    static inline const QString kInterval = QStringLiteral("Timer1.Interval");
    static inline const QString kZoom = QStringLiteral("lblZoomPercent.Caption");
    static inline const QString kHistory = QStringLiteral("lbHistory.Items");
    static inline const QString kToTray = QStringLiteral("MinimizetoTray1.Checked");

    FormStorageTest()
    {
        // A save adds missing keys in this order, and tests that compare whole files rely on it.
        form.registerWith(storage, {{"SaveHistory1.Checked", PropKind::Boolean},
                                    {"Timer1.Interval", PropKind::Integer},
                                    {"lblZoomPercent.Caption", PropKind::Text},
                                    {"lbHistory.Items", PropKind::List},
                                    {"MinimizetoTray1.Checked", PropKind::Boolean}});
    }

    // Replaces the whole file. The restore also opens the way for a later save, which an active
    // storage would otherwise skip.
    void restoreFrom(const QByteArray &contents)
    {
        writeFile(path, contents);
        storage.restoreSection();
    }

    // Saves, expecting success, and returns the file.
    QByteArray saveAndRead()
    {
        // A skipped save gives std::nullopt as well, so restore first or make the storage
        // inactive.
        EXPECT_EQ(storage.saveSection(), std::nullopt);
        return readFile(path);
    }

    // The order of the members matters: `path` needs `dir`, `storage` needs `path`, and `form`
    // must outlive the storage that holds callbacks into it.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Lupora.ini"));
    FakeForm form;
    FormStorage storage{path, QStringLiteral("TForm1")};
};

} // namespace lupora
