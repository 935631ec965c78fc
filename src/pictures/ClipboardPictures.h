// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/StoredPicture.h"
#include "platform/ClipboardReader.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace lupora {

class PictureStore;

// The clipboard as the paste command sees it. Whether it holds a picture Lupora can paste is
// known without waiting: another program that holds it is asked in the background whenever it
// changes, one question at a time (a change while one is in flight is asked about once it has
// ended), and a program that never answers costs a few seconds of no answer, not a frozen
// window. The picture itself is read the same way and decoded by the picture store, off the GUI
// thread and within the memory budget.
class ClipboardPictures : public QObject
{
    Q_OBJECT

public:
    using Pasted = std::function<void(const StoredPicture &)>;

    // `reader` asks the program that holds the clipboard; without one (a Wayland clipboard,
    // whose types come with it and whose content the toolkit reads with a bound of its own;
    // tests) the toolkit's clipboard is read.
    ClipboardPictures(std::unique_ptr<ClipboardReader> reader, PictureStore &store,
                      QObject *parent = nullptr);
    ~ClipboardPictures() override;

    // Whether the clipboard holds a picture, as last answered; false until then.
    bool holdsPicture() const { return m_holds; }

    // Reads and decodes the clipboard's picture and gives it to `pasted` (from the event loop):
    // null with the reason in its problem when there is none or it cannot be had (no reason:
    // the clipboard holds no picture). A later paste supersedes it, and so does a later request
    // to the picture store.
    void paste(Pasted pasted);
    // Whether a paste waits for its picture.
    bool isPasting() const { return bool(m_pasted); }

    // The words for a content of `answer` that did not come.
    static QString problemOf(ClipboardAnswer answer);

signals:
    // holdsPicture has been answered anew.
    void answered();

private:
    enum class InFlight { None, Types, Data };

    bool asksOwner() const;
    void clipboardChanged();
    void askTypes();
    void typesOffered(const QStringList &types, ClipboardAnswer answer);
    void startPaste();
    void readChosenType();
    void dataRead(const QByteArray &bytes, ClipboardAnswer answer);
    void pasteFromToolkit();
    void give(const StoredPicture &picture);

    std::unique_ptr<ClipboardReader> m_reader;
    PictureStore &m_store;
    InFlight m_inFlight = InFlight::None;
    // The clipboard changed while a question was in flight: its answer is of what was.
    bool m_changed = false;
    // The types of the clipboard as it is, once its owner has said.
    std::optional<QStringList> m_types;
    QString m_pasteType;
    bool m_holds = false;
    Pasted m_pasted;
};

} // namespace lupora
