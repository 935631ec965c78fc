// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/FormStorage.h"

#include <QHash>

#include <functional>
#include <vector>

namespace lupora {

// Stands in for a window's elements when a FormStorage is tested. A table of StoredPropEntry names
// the properties and their kinds, and registerWith() turns each entry into a getter and a setter
// over one of the four hashes. A test fills the hashes before a save and looks at them after a
// restore. The callbacks hold the form's address, so the form must stay in place for as long as
// they can be called.
enum class PropKind { Boolean, Integer, Text, List };

struct StoredPropEntry
{
    // Element and property joined by a dot, as in "Panel2.Width"; registerWith() decodes it as
    // UTF-8.
    const char *storedProp;
    PropKind kind;
};

// The elements of a window, reduced to one value per stored property, keyed by the stored
// property ("SaveHistory1.Checked"). Values start as designed: false, 0, empty.
class FakeForm
{
public:
    QHash<QString, bool> booleans;
    QHash<QString, qint64> integers;
    QHash<QString, QString> texts;
    QHash<QString, QStringList> lists;
    // Integer values the elements refuse to take.
    std::function<bool(qint64)> acceptsInteger = [](qint64) { return true; };

    // A form may be registered with more than one storage. They then share its values, which is
    // how ExampleFile carries values from one storage to the next.
    void registerWith(FormStorage &storage, const std::vector<StoredPropEntry> &props)
    {
        for (const StoredPropEntry &entry : props) {
            const QString name = QString::fromUtf8(entry.storedProp);
            switch (entry.kind) {
            case PropKind::Boolean:
                // `name` is captured by value because the loop's own string is gone when the
                // callback runs. value() gives false for a property never set and adds no entry to
                // the hash.
                storage.addBoolean(
                    name, [this, name] { return booleans.value(name); },
                    [this, name](bool value) { booleans[name] = value; });
                break;
            case PropKind::Integer:
                storage.addInteger(
                    name, [this, name] { return integers.value(name); },
                    [this, name](qint64 value) {
                        // Looked up at each call, so a test can replace acceptsInteger after
                        // registering. Returning false reports the refusal and leaves the old
                        // value in place.
                        if (!acceptsInteger(value))
                            return false;
                        integers[name] = value;
                        return true;
                    });
                break;
            case PropKind::Text:
                storage.addText(
                    name, [this, name] { return texts.value(name); },
                    [this, name](const QString &value) { texts[name] = value; });
                break;
            case PropKind::List:
                storage.addList(
                    name, [this, name] { return lists.value(name); },
                    [this, name](const QStringList &value) { lists[name] = value; });
                break;
            }
        }
    }
};

// The main window's and the Color Info dialog's stored properties, in their order.
inline const std::vector<StoredPropEntry> kMainWindowProps{
    {"SaveHistory1.Checked", PropKind::Boolean},
    {"Windowmode1.Checked", PropKind::Boolean},
    {"Viewportmode1.Checked", PropKind::Boolean},
    {"lblZoomPercent.Caption", PropKind::Text},
    {"btnUnPin.Visible", PropKind::Boolean},
    {"btnPin.Visible", PropKind::Boolean},
    {"ViewStatusBar1.Checked", PropKind::Boolean},
    {"ViewCrosshairs1.Checked", PropKind::Boolean},
    {"SmallThumbnails1.Checked", PropKind::Boolean},
    {"MediumThumbnails1.Checked", PropKind::Boolean},
    {"LargeThumbnails1.Checked", PropKind::Boolean},
    {"btnOpenFile.Down", PropKind::Boolean},
    {"btnDesktop.Down", PropKind::Boolean},
    {"btnPasteImage.Down", PropKind::Boolean},
    {"lblHistoryItemIndex.Caption", PropKind::Text},
    {"Panel2.Width", PropKind::Integer},
    {"Timer1.Interval", PropKind::Integer},
    {"RecordDetails.Strings", PropKind::List},
    {"lbHistory.ItemHeight", PropKind::Integer},
    {"MinimizetoTray1.Checked", PropKind::Boolean},
    {"lbHistory.Items", PropKind::List},
};

// Keep the entries in this order: ExampleFile compares a first save with the example file byte for
// byte.
inline const std::vector<StoredPropEntry> kColorInfoProps{
    {"lblCurrentFormat.Caption", PropKind::Text},      {"RadioButton1.Checked", PropKind::Boolean},
    {"RadioButton2.Checked", PropKind::Boolean},       {"RadioButton3.Checked", PropKind::Boolean},
    {"cbxShowBorderColor.Checked", PropKind::Boolean}, {"cbFavoriteColors.Items", PropKind::List},
    {"cbFavoriteColorNumbers.Items", PropKind::List},
};

} // namespace lupora
