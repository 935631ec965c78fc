// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ClipboardPictures.h"

#include "codecs/ClipboardPicture.h"
#include "codecs/MemoryBudget.h"
#include "pictures/PictureStore.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace lupora {

namespace {

QClipboard &clipboard()
{
    return *QGuiApplication::clipboard();
}

StoredPicture refusedPicture(const QString &problem)
{
    StoredPicture picture;
    picture.problem = problem;
    return picture;
}

} // namespace

ClipboardPictures::ClipboardPictures(std::unique_ptr<ClipboardReader> reader, PictureStore &store,
                                     QObject *parent)
    : QObject(parent), m_reader(std::move(reader)), m_store(store)
{
    connect(&clipboard(), &QClipboard::dataChanged, this, &ClipboardPictures::clipboardChanged);
    if (m_reader) {
        connect(m_reader.get(), &ClipboardReader::typesOffered, this,
                &ClipboardPictures::typesOffered);
        connect(m_reader.get(), &ClipboardReader::dataRead, this, &ClipboardPictures::dataRead);
    }
    // What the clipboard held before Lupora started, asked as a change is.
    QMetaObject::invokeMethod(this, &ClipboardPictures::clipboardChanged, Qt::QueuedConnection);
}

ClipboardPictures::~ClipboardPictures() = default;

QString ClipboardPictures::problemOf(ClipboardAnswer answer)
{
    switch (answer) {
    case ClipboardAnswer::Silent:
        return QStringLiteral("the program that holds it does not answer");
    case ClipboardAnswer::TooLarge:
        return QStringLiteral("it is larger than the %1 MB of memory there is for a picture")
            .arg(pictureMemoryBudget() / (1024 * 1024));
    case ClipboardAnswer::Refused:
        return QStringLiteral("the program that holds it did not give it");
    case ClipboardAnswer::Given:
        break;
    }
    return {};
}

bool ClipboardPictures::asksOwner() const
{
    // A picture Lupora copied is its own: the toolkit has it at hand.
    return m_reader && !clipboard().ownsClipboard();
}

void ClipboardPictures::clipboardChanged()
{
    m_types.reset();
    if (!asksOwner()) {
        const QMimeData *data = clipboard().mimeData();
        m_holds = data && (data->hasImage() || !chosenClipboardType(data->formats()).isEmpty());
        emit answered();
        return;
    }
    if (m_inFlight != InFlight::None) {
        m_changed = true;
        return;
    }
    askTypes();
}

void ClipboardPictures::askTypes()
{
    m_changed = false;
    m_inFlight = InFlight::Types;
    m_reader->askTypes();
}

void ClipboardPictures::typesOffered(const QStringList &types, ClipboardAnswer answer)
{
    m_inFlight = InFlight::None;
    if (m_changed) {
        askTypes();
        return;
    }
    // A list of types too long to be one offers nothing; only silence leaves them unknown.
    const bool known = answer != ClipboardAnswer::Silent;
    if (known)
        m_types = types;
    m_holds = known && !chosenClipboardType(types).isEmpty();
    emit answered();
    if (!m_pasted)
        return;
    if (known)
        readChosenType();
    else
        give(refusedPicture(problemOf(answer)));
}

void ClipboardPictures::paste(Pasted pasted)
{
    m_pasted = std::move(pasted);
    QMetaObject::invokeMethod(this, &ClipboardPictures::startPaste, Qt::QueuedConnection);
}

void ClipboardPictures::startPaste()
{
    if (!m_pasted) // given already, to the paste this one superseded
        return;
    if (!asksOwner()) {
        pasteFromToolkit();
        return;
    }
    if (m_inFlight != InFlight::None) // the paste goes on once it is answered
        return;
    if (m_types)
        readChosenType();
    else
        askTypes();
}

void ClipboardPictures::readChosenType()
{
    m_pasteType = chosenClipboardType(*m_types);
    if (m_pasteType.isEmpty()) {
        give({});
        return;
    }
    m_inFlight = InFlight::Data;
    // Encoded, a picture that fits the budget takes less than it.
    m_reader->askData(m_pasteType, pictureMemoryBudget());
}

void ClipboardPictures::dataRead(const QByteArray &bytes, ClipboardAnswer answer)
{
    m_inFlight = InFlight::None;
    if (m_changed) { // what was read is of an earlier clipboard: the paste takes the new one
        askTypes();
        return;
    }
    if (!m_pasted)
        return;
    if (answer != ClipboardAnswer::Given) {
        give(refusedPicture(problemOf(answer)));
        return;
    }
    m_store.requestPasted(m_pasteType, bytes,
                          [this](const StoredPicture &picture) { give(picture); });
}

void ClipboardPictures::pasteFromToolkit()
{
    const QMimeData *data = clipboard().mimeData();
    const QString type = data ? chosenClipboardType(data->formats()) : QString();
    if (data && !type.isEmpty() && !(clipboard().ownsClipboard() && data->hasImage())) {
        m_store.requestPasted(type, data->data(type),
                              [this](const StoredPicture &picture) { give(picture); });
        return;
    }
    // A picture Lupora copied, or one of a type only the toolkit knows.
    StoredPicture picture;
    if (data && data->hasImage())
        picture.image = clipboard().image().convertToFormat(QImage::Format_RGB32);
    picture.size = picture.image.size();
    give(picture);
}

void ClipboardPictures::give(const StoredPicture &picture)
{
    if (Pasted pasted = std::exchange(m_pasted, {}))
        pasted(picture);
}

} // namespace lupora
